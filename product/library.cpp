// The shared library the Java activity loads. Every area is linked in whole; this unit only
// gives the library a translation unit of its own.
