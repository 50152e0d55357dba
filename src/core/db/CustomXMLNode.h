#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantor {

/// Names and their texts, in order.
using Attributes = std::vector<std::pair<std::string, std::string>>;

/// Null when there is no such attribute.
const std::string* findAttribute(const Attributes& attributes, std::string_view name);
/// A new attribute goes to the end.
void setAttribute(Attributes& attributes, std::string_view name, std::string text);

/// One element of the store's tree: a table or a record.
struct CustomXMLNode {
    std::string nodeName;
    /// Shared with the copies taken of a record, and so replaced, never changed.
    std::shared_ptr<const Attributes> attributes = std::make_shared<Attributes>();
    std::vector<std::shared_ptr<CustomXMLNode>> childNodes;

    /// "" when there is no such attribute.
    const std::string& attribute(std::string_view name) const;

    void appendChild(std::shared_ptr<CustomXMLNode> child);
    /// At the front.
    void insertChild(std::shared_ptr<CustomXMLNode> child);
    void removeChildAt(size_t index);
};

} // namespace vantor
