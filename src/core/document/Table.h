#pragma once
// A fixed table of the configuration: rows are created by the defaults (or the board rebuild) and
// never added or removed by editing. Every value is text; a row's fields follow the list view's
// columns after the key, then the hidden codes and check states.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

struct Row {
    std::string key;
    std::vector<std::string> fields;
    int icon = 2; // the row state shown as the row's state image

    std::string& field(std::size_t i) { return fields.at(i); }
    const std::string& field(std::size_t i) const { return fields.at(i); }
    bool operator==(const Row&) const = default;
};

class Table {
public:
    std::vector<Row> rows;

    void clear() { rows.clear(); }
    Row& add(std::string key, std::vector<std::string> fields) {
        rows.push_back(Row{std::move(key), std::move(fields), 2});
        return rows.back();
    }
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }

    Row* find(std::string_view key) {
        for (auto& row : rows)
            if (row.key == key) return &row;
        return nullptr;
    }
    const Row* find(std::string_view key) const { return const_cast<Table*>(this)->find(key); }

    // For keys the program itself created; a missing one is a fault of the program.
    Row& at(std::string_view key) {
        if (Row* row = find(key)) return *row;
        throw std::logic_error("no row " + std::string(key));
    }
    const Row& at(std::string_view key) const { return const_cast<Table*>(this)->at(key); }

    bool operator==(const Table&) const = default;
};

// Column numbers of each table, counted after the key as the checker and the dialogs count them.
namespace col {
namespace led { enum { text, mode, code, state }; }
namespace annunciator { enum { text, description, code, state }; }
namespace mimic { enum { text, description, code, state }; }
namespace measurement { enum { text, maximum, code, state }; }
namespace warning { enum { text, display, code, state, displayState }; }
namespace message { enum { text, display, code, state, displayState }; }
namespace record { enum { text, commandText, display, edgeText, code, commandCode, edgeIndex, state, commandState, displayState }; }
namespace manoeuvre { enum { text, code, state }; }
namespace coil { enum { text, code, state }; }
namespace user { enum { password, state }; }
namespace remoteInput { enum { type, origin, location, file, state }; }
namespace remoteOutput { enum { type, state }; }
// Tables built by the board rebuild.
namespace powerOutput { enum { text, commandText, code, commandCode, state, commandState }; }
namespace monostable { enum { time, state }; }
namespace wearBoard { enum { letter, state }; }
namespace digitalInput { enum { filterTime, description, state, descriptionState }; }
namespace digitalOutput { enum { text, defaultValue, code, state, defaultState }; }
namespace analogInput { enum { alias, state }; }
namespace analogOutput { enum { text, state }; }
} // namespace col

} // namespace dorva
