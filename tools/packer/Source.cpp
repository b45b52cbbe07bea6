/*
 * Reads the packer's content files into lines and table rows, each carrying its place as
 * "path:line", so that a mistake found later can still be reported where it was made. ReadTable
 * builds on ReadLines, and that on ReadSource. Helpers such as ToNumber know no place, so their
 * callers run them inside At, which adds it.
 */
#include "tools/packer/Source.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"

#include <filesystem>

namespace marnavo::packer {
namespace {

std::vector<std::string> Cells(std::string_view line) {
    // One tab makes tabs the separator for the whole line, and a "|" is then ordinary text: "a",
    // tab, "b|c" gives the cells "a" and "b|c".
    std::vector<std::string> cells = Split(line, Contains(line, "\t") ? "\t" : "|");
    std::ranges::transform(cells, cells.begin(), Trim);
    return cells;
}

} // namespace

const std::string& Row::Text(std::string_view column) const {
    if (const std::string* cell = cells.Find(column))
        return *cell;
    throw ContentError(Format("{0}: {1} is missing", place, column));
}

int Row::Int(std::string_view column) const {
    int number = 0;
    At(place, [&] { number = ToNumber(Text(column)); });
    return number;
}

std::string ReadSource(const std::string& path) {
    if (auto text = ReadFile(path))
        return *std::move(text);
    throw ContentError(path + ": cannot be read");
}

std::vector<std::string> FilesIn(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension)
            paths.push_back(entry.path());
    // The directory iterator promises no order, so without the sort the result could differ
    // between machines.
    std::ranges::sort(paths);
    return paths;
}

std::vector<Line> ReadLines(const std::string& path) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : Split(ReadSource(path), "\n")) {
        // Counted before any line is skipped, so that the place matches the line number in an
        // editor.
        ++number;
        if (const std::string text = Trim(raw); !text.empty() && !text.starts_with('#'))
            lines.push_back({Format("{0}:{1}", path, number), text});
    }
    return lines;
}

std::vector<Row> ReadTable(const std::string& path) {
    std::vector<std::string> headings;
    std::vector<Row> rows;
    for (const auto& [place, text] : ReadLines(path)) {
        const auto cells = Cells(text);
        if (headings.empty()) {
            headings = cells;
            continue;
        }
        // A shorter row is accepted: its absent cells count as missing only when Text asks for
        // them.
        if (cells.size() > headings.size())
            throw ContentError(place + ": more cells than columns");
        Row& row = rows.emplace_back(place);
        for (std::size_t column = 0; column < cells.size(); ++column)
            if (!cells[column].empty())
                row.cells.Set(headings[column], cells[column]);
    }
    return rows;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, " ");
    std::erase(words, "");
    return words;
}

int ToNumber(std::string_view word) {
    if (const auto number = ParseInt(word))
        return *number;
    throw std::runtime_error(Format("'{0}' is not a whole number", word));
}

void At(const std::string& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const ContentError&) {
        // This has its place already. ContentError is itself a std::exception, so this handler
        // must stay first, or the place would be put in front twice.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(place + ": " + error.what());
    }
}

} // namespace marnavo::packer
