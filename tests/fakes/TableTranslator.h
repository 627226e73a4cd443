#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quibbit::fakes {

// A translation from a table of English source texts; a text the table lacks stays as it is,
// as with Qt's translators. Remembers the contexts it was asked in.
class TableTranslator {
public:
    explicit TableTranslator(std::map<std::string, std::string> table) : Table(std::move(table)) {}

    std::string operator()(const char* context, const char* source) const {
        ContextsAsked.emplace_back(context);
        const auto found = Table.find(source);
        return found == Table.end() ? source : found->second;
    }

    std::map<std::string, std::string> Table;
    mutable std::vector<std::string> ContextsAsked;
};

} // namespace quibbit::fakes
