/*
 * The create functions hand construction to createObject, and a dictionary lookup returns a copy
 * of the stored text, so callers never hold a reference into the map.
 */
#include "engine/Boxed.h"

namespace eng {

Integer* Integer::create(int value)
{
    return createObject<Integer>(value);
}

String* String::create(const std::string& text)
{
    return createObject<String>(text);
}

Dictionary* Dictionary::create()
{
    return createObject<Dictionary>();
}

std::string Dictionary::valueForKey(const std::string& key) const
{
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace eng
