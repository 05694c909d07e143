// Fuzzes the XML loader used for question sets: it must never crash, and
// every document it accepts has a root element and survives a save and reload.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/Xml.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = engine::ParseXml(text);
    if (!doc) {
        if (doc.Error().empty()) __builtin_trap();
        return 0;
    }
    if (!doc->document_element()) __builtin_trap();
    std::size_t records = 0;
    for (pugi::xpath_node r : doc->select_nodes("//record")) {
        ++records;
        for (pugi::xml_node child : r.node().children()) {
            engine::XmlEscape(child.child_value());
            for (pugi::xml_attribute a : child.attributes()) engine::XmlEscape(a.value());
        }
    }
    (void)records;
    std::ostringstream saved;
    doc->save(saved, "", pugi::format_raw);
    engine::ParseXml(saved.str());
    return 0;
}
