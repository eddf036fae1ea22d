/*
 * Generates the protected member and public virtual accessors of the row classes, so
 * QV_ROW_FIELD(int, Count_1) gives m_Count_1, getCount_1() and setCount_1(). Numbers start at 0
 * through the empty braces. Both macros leave the access at public, which also applies to whatever
 * follows them in the class.
 */
#pragma once
// One field of a table row with its virtual getter and setter, in declaration order.

#define QV_ROW_FIELD(type, name)       \
protected:                             \
    type m_##name{};                   \
                                       \
public:                                \
    virtual type get##name() const     \
    {                                  \
        return m_##name;               \
    }                                  \
    virtual void set##name(type value) \
    {                                  \
        m_##name = value;              \
    }

// The getter returns a reference into the row, valid only while the row lives; the including file
// has to provide std::string.
#define QV_ROW_TEXT(name)                            \
protected:                                           \
    std::string m_##name;                            \
                                                     \
public:                                              \
    virtual const std::string& get##name() const     \
    {                                                \
        return m_##name;                             \
    }                                                \
    virtual void set##name(const std::string& value) \
    {                                                \
        m_##name = value;                            \
    }
