#pragma once

#include "base/OrderedMap.h"

#include <functional>

namespace marnavo::packer {

// A mistake in the content. The message begins with its file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Line {
    // "goods.table:12"
    std::string place;
    std::string text;
};

// A row of a table. Cells are keyed by the column's heading, and empty ones are left out.
struct Row {
    std::string place;
    StringMap cells;

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
};

std::string ReadSource(const std::string& path);
// Sorted by name.
std::vector<std::string> FilesIn(const std::string& folder, std::string_view extension);

// Without the empty lines and those that begin with "#".
std::vector<Line> ReadLines(const std::string& path);
// The first line holds the headings. Cells are separated by "|" or by tabs.
std::vector<Row> ReadTable(const std::string& path);

std::vector<std::string> Words(std::string_view text);
int ToNumber(std::string_view word);

// Runs `work`, and turns its failure into a ContentError at that place.
void At(const std::string& place, const std::function<void()>& work);

} // namespace marnavo::packer
