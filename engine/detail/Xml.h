// A small reader for the XML that map and sheet files use: elements, attributes, text,
// comments (engine-internal).
#pragma once
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace detail {

// One element of the tree. Each element owns its children, so pointers handed out by child() last
// only as long as the tree does. The text joins all runs found directly inside the element, blanks
// and line breaks included.
struct Xml {
    std::string name, text;
    std::map<std::string, std::string> attrs;
    std::vector<std::unique_ptr<Xml>> kids;
    const Xml* child(const std::string& n) const
    {
        for (auto& k : kids)
            if (k->name == n) return k.get();
        return nullptr;
    }
    std::string attr(const std::string& k, const std::string& def = "") const
    {
        auto it = attrs.find(k);
        return it == attrs.end() ? def : it->second;
    }
    // The default stands in only for a missing attribute; a value that doesn't start with a number
    // reads as 0.
    float num(const std::string& k, float def = 0) const
    {
        auto it = attrs.find(k);
        return it == attrs.end() ? def : static_cast<float>(std::atof(it->second.c_str()));
    }
};

// Replaces the five named entities in a single pass, so "&amp;lt;" becomes "&lt;" and is not
// decoded again. Other entities, numeric ones too, are copied unchanged, as is an ampersand with
// no semicolon after it.
inline std::string unescape(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        size_t semi = s.find(';', i);
        if (semi == std::string::npos) {
            out += s[i];
            continue;
        }
        std::string e = s.substr(i + 1, semi - i - 1);
        if (e == "amp")
            out += '&';
        else if (e == "lt")
            out += '<';
        else if (e == "gt")
            out += '>';
        else if (e == "quot")
            out += '"';
        else if (e == "apos")
            out += '\'';
        else
            out += s.substr(i, semi - i + 1);
        // Stops on the semicolon; the loop's own increment then steps past it.
        i = semi;
    }
    return out;
}

// Fills root as a nameless holder: the document's top element becomes its first child. The stack
// holds the open elements, innermost last, and new text and children go to its back. On false, err
// says why and root keeps whatever was read up to then.
inline bool parseXml(const std::string& s, Xml* root, std::string* err)
{
    std::vector<Xml*> stack{root};
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string::npos) {
            stack.back()->text += unescape(s.substr(i));
            break;
        }
        stack.back()->text += unescape(s.substr(i, lt - i));
        // Tested before the "<!" case below, which would also match a comment but end it at the
        // first '>' inside.
        if (s.compare(lt, 4, "<!--") == 0) {
            size_t end = s.find("-->", lt);
            if (end == std::string::npos) {
                *err = "unclosed comment";
                return false;
            }
            i = end + 3;
            continue;
        }
        if (s.compare(lt, 2, "<?") == 0 || s.compare(lt, 2, "<!") == 0) {
            size_t end = s.find('>', lt);
            if (end == std::string::npos) {
                *err = "unclosed declaration";
                return false;
            }
            i = end + 1;
            continue;
        }
        size_t gt = s.find('>', lt);
        if (gt == std::string::npos) {
            *err = "unclosed tag";
            return false;
        }
        std::string tag = s.substr(lt + 1, gt - lt - 1);
        if (!tag.empty() && tag[0] == '/') {
            std::string name = tag.substr(1);
            while (!name.empty() && isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
            // The size test protects the holder: with an empty name it would match "</>" and be
            // popped, leaving the stack empty.
            if (stack.size() < 2 || stack.back()->name != name) {
                *err = "mismatched </" + name + ">";
                return false;
            }
            stack.pop_back();
            i = gt + 1;
            continue;
        }
        bool selfClose = !tag.empty() && tag.back() == '/';
        // Drops the slash before the name is read, so "<a/>" yields "a" and not "a/".
        if (selfClose) tag.pop_back();
        auto node = std::make_unique<Xml>();
        size_t p = 0;
        while (p < tag.size() && !isspace(static_cast<unsigned char>(tag[p]))) ++p;
        node->name = tag.substr(0, p);
        if (node->name.empty()) {
            *err = "empty tag";
            return false;
        }
        while (p < tag.size()) {
            while (p < tag.size() && isspace(static_cast<unsigned char>(tag[p]))) ++p;
            size_t eq = tag.find('=', p);
            // No further '=' means no further attributes; trailing blanks or a bare word end the
            // loop without an error.
            if (eq == std::string::npos) break;
            std::string key = tag.substr(p, eq - p);
            while (!key.empty() && isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
            size_t q = tag.find_first_of("\"'", eq);
            if (q == std::string::npos) {
                *err = "attribute without quotes";
                return false;
            }
            // Looks for the same quote character that opened the value, so "it's" can stand inside
            // double quotes.
            size_t qe = tag.find(tag[q], q + 1);
            if (qe == std::string::npos) {
                *err = "unclosed attribute";
                return false;
            }
            // A repeated attribute keeps its last value.
            node->attrs[key] = unescape(tag.substr(q + 1, qe - q - 1));
            p = qe + 1;
        }
        // Taken before the move empties node. The pointer stays good when kids grows, since only
        // the owning pointers are moved, not the elements.
        Xml* raw = node.get();
        stack.back()->kids.push_back(std::move(node));
        if (!selfClose) stack.push_back(raw);
        i = gt + 1;
    }
    if (stack.size() != 1) {
        *err = "unclosed element <" + stack.back()->name + ">";
        return false;
    }
    return true;
}

}  // namespace detail
}  // namespace eng
