#include "engine/services/Xml.h"

#include "engine/services/DataDir.h"

namespace engine {

Result<pugi::xml_document> ParseXml(std::string_view text) {
    pugi::xml_document doc;
    // Comments are kept as nodes: readers count them among an element's
    // children. Without parse_doctype a DOCTYPE and its internal subset are
    // skipped, so the entities it declares stay unexpanded references.
    constexpr unsigned kOptions =
        (pugi::parse_default | pugi::parse_comments) & ~pugi::parse_doctype;
    // load_buffer works on its own copy, so the document stays valid after the caller's text is
    // gone.
    pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_auto);
    if (!parsed) {
        return Result<pugi::xml_document>::Fail(std::string(parsed.description()) + " at offset " +
                                                std::to_string(parsed.offset));
    }
    if (!doc.document_element()) {
        return Result<pugi::xml_document>::Fail("No document element");
    }
    return Result<pugi::xml_document>::Ok(std::move(doc));
}

Result<pugi::xml_document> LoadXmlFile(const std::filesystem::path& path) {
    auto text = ReadWholeFile(path);
    if (!text) return Result<pugi::xml_document>::Fail("Could not read " + path.string());
    // Only a failed read names the path; parse errors pass through without it.
    return ParseXml(*text);
}

}  // namespace engine
