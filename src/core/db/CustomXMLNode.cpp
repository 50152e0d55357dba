/*
 * Searches and edits the ordered attribute lists and the child lists that make up the store's
 * tree. Lookups are linear and stop at the first attribute of that name.
 */
#include "core/db/CustomXMLNode.h"

#include <algorithm>

namespace vantor {

const std::string* findAttribute(const Attributes& attributes, std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &Attributes::value_type::first);
    // The pointer leads into the list itself, so adding an attribute may invalidate it.
    return found == attributes.end() ? nullptr : &found->second;
}

void setAttribute(Attributes& attributes, std::string_view name, std::string text)
{
    const auto found = std::ranges::find(attributes, name, &Attributes::value_type::first);
    if (found == attributes.end())
        attributes.emplace_back(name, std::move(text));
    else
        found->second = std::move(text);
}

const std::string& CustomXMLNode::attribute(std::string_view name) const
{
    // One lasting empty string gives the returned reference something to refer to when the
    // attribute is absent.
    static const std::string none;
    const std::string* text = findAttribute(*attributes, name);
    return text ? *text : none;
}

void CustomXMLNode::appendChild(std::shared_ptr<CustomXMLNode> child)
{
    childNodes.push_back(std::move(child));
}

void CustomXMLNode::insertChild(std::shared_ptr<CustomXMLNode> child)
{
    childNodes.insert(childNodes.begin(), std::move(child));
}

void CustomXMLNode::removeChildAt(size_t index)
{
    // The index must be below the number of children.
    childNodes.erase(childNodes.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace vantor
