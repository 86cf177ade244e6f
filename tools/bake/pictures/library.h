#pragma once

#include <deque>
#include <pugixml.hpp>

#include "bake/pictures/art.h"
#include "bake/pictures/scope.h"

namespace tess::bake {

// What an Art has imported.
struct Art::Library {
    struct Document {
        const Source* source = nullptr;
        pugi::xml_document xml;
    };

    const Content& content;
    std::deque<Document> documents;
    std::map<std::string, pugi::xml_node, std::less<>> parts;
    Scope palette;

    // For an element of an imported file a BakeError; for any other a std::runtime_error.
    [[noreturn]] void fail(pugi::xml_node where, std::string_view message) const;

    // Does the work, and lays what it throws at the element unless it already names a place.
    template <class Work>
    auto blaming(pugi::xml_node where, Work work) const {
        try {
            return work();
        } catch (const BakeError&) {
            throw;
        } catch (const std::runtime_error& error) {
            fail(where, error.what());
        }
    }
};

// An element's attributes with their $names and {sums} filled in.
Parameters attributesOf(pugi::xml_node element, const Scope& scope, Chance& chance);

// The names that each round of an <each> or a <repeat> sets; a <repeat>'s attributes are taken out.
std::vector<Parameters> takeRounds(std::string_view element, Parameters& attributes);

}  // namespace tess::bake
