// A data file as a tree that remembers where each piece was written.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game::inline engine {

/// Something is wrong in a data file. The message is "FILE:LINE: what" wherever that is known.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An XML element, or an attribute, which is the same without attributes and children of its own.
struct DataNode {
  std::string name;
  std::string text;
  std::vector<DataNode> attributes;
  std::vector<DataNode> children;
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// How many levels of elements a document may have below its root.
  static constexpr int kDeepestNesting = 100;

  /// The root element of a document. Both throw DataError.
  static DataNode Parse(std::string_view xml, std::string fileName);
  static DataNode Load(const std::filesystem::path& path);

  /// The attribute of that name, or null.
  const DataNode* Attribute(std::string_view key) const;
  /// The attribute of that name, which has to be there.
  const DataNode& Required(std::string_view key) const;
  /// A node written at the same place with other text, such as one item of a list.
  DataNode WithText(std::string_view other) const;

  /// Throws a DataError that points here.
  [[noreturn]] void Fail(std::string_view what) const;
};

}  // namespace game::inline engine
