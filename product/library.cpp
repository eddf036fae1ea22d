// The shared library the Java activity loads. Every area is linked in whole and only the JNI
// entry points are exported (exports.map); this unit only gives the library a translation unit
// of its own.
