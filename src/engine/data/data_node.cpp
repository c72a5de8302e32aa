/*
 * Parses XML with pugixml and converts it into nodes that know their line. A Reader copies the
 * text, notes where its lines end, parses the copy in place and then walks the elements. The nodes
 * own their strings and share one file name, so the tree outlives the Reader.
 */
#include "engine/data/data_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/strings.h"
#include "engine/data/assets.h"

namespace game::inline engine {
namespace {

/// Turns one document, which is parsed where it lies so that every name tells its own place.
class Reader {
 public:
  // The line ends are noted before parsing, which writes into the buffer. They come in ascending
  // order, as the binary search in NodeAt needs.
  Reader(std::string_view xml, std::string fileName)
      : buffer_(xml), file_(std::make_shared<const std::string>(std::move(fileName))) {
    for (size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  // Can run only once, because parsing in place overwrites the buffer.
  DataNode Read() {
    pugi::xml_document document;
    const auto result = document.load_buffer_inplace(buffer_.data(), buffer_.size(),
                                                     pugi::parse_default, pugi::encoding_utf8);
    if (!result) NodeAt(result.offset).Fail(result.description());
    return Convert(document.document_element(), 0);
  }

 private:
  DataNode NodeAt(std::ptrdiff_t offset) const {
    const auto linesBefore = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin();
    return {.file = file_, .line = static_cast<int>(linesBefore) + 1};
  }

  DataNode Named(const char* name, std::string_view text) const {
    // The name has to point into the buffer, or the difference means nothing.
    DataNode node = NodeAt(name - buffer_.data());
    node.name = name;
    node.text = text;
    return node;
  }

  DataNode Convert(pugi::xml_node element, int depth) const {
    // child_value gives the first run of text in the element; later runs are not read.
    DataNode node = Named(element.name(), Trim(element.child_value()));
    // Checked before going down, so it also bounds the recursion: depth 100 passes, 101 fails.
    if (depth > DataNode::kDeepestNesting) node.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : element.attributes()) {
      node.attributes.push_back(Named(attribute.name(), attribute.value()));
    }
    for (const pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) node.children.push_back(Convert(child, depth + 1));
    }
    return node;
  }

  std::string buffer_;
  std::shared_ptr<const std::string> file_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

DataNode DataNode::Parse(std::string_view xml, std::string fileName) {
  return Reader(xml, std::move(fileName)).Read();
}

DataNode DataNode::Load(const std::filesystem::path& path) { return Parse(ReadFile(path), path); }

const DataNode* DataNode::Attribute(std::string_view key) const {
  // The first of several equal names wins. The pointer holds until the attributes change.
  const auto found = std::ranges::find(attributes, key, &DataNode::name);
  return found == attributes.end() ? nullptr : &*found;
}

const DataNode& DataNode::Required(std::string_view key) const {
  if (const DataNode* attribute = Attribute(key)) return *attribute;
  Fail(fmt::format("<{}> needs the attribute \"{}\"", name, key));
}

DataNode DataNode::WithText(std::string_view other) const {
  return {.name = name, .text = std::string(other), .file = file, .line = line};
}

void DataNode::Fail(std::string_view what) const {
  throw DataError(file ? fmt::format("{}:{}: {}", *file, line, what) : std::string(what));
}

}  // namespace game::inline engine
