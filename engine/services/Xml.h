// XML loading on top of pugixml. Document type declarations are skipped and
// entities they declare are never expanded (only the five predefined ones and
// character references are), and nothing is ever fetched from outside.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "base/Text.h"
#include "engine/services/Result.h"

namespace engine {

// Whitespace-only text nodes are dropped; comments are kept as nodes. A text that is not
// well-formed, or has no root element, yields an error naming the problem and its offset.
Result<pugi::xml_document> ParseXml(std::string_view text);
Result<pugi::xml_document> LoadXmlFile(const std::filesystem::path& path);

// Escapes the characters XML reserves (& < > " ') for texts and attributes.
using tovani::base::XmlEscape;

}  // namespace engine
