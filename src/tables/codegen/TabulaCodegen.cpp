// Build-time tool: turns one sheet file (data/tables/<Sheet>.tsv or the language table)
// into two headers, the sheet's row-id enumeration with its column names, and its cells
// as literal rows. Nothing reads the sheet files when the game runs.
//
//   tabula_codegen <Sheet> <sheet.tsv> <output folder>
//
// Sheet format: UTF-8; the first line is the header (ID or Key, then the column names);
// every other line is a row (row id, then one cell per column) or a comment starting
// with '#'. Inside a cell "\n" is a line feed, "\\" a backslash and "\t" a tab; every
// other character, blanks at the edges included, is part of the cell.
// Any fault in the file stops the build with the file, the line and what is wrong.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct SheetFault : std::runtime_error {
    SheetFault(std::size_t line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

struct Sheet {
    std::vector<std::string> columns;  // without the row-id column
    std::vector<std::vector<std::string>> rows;  // row id first, then the cells
};

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

std::string Unescape(std::string_view cell, std::size_t lineNo) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        char ch = cell[i];
        if (ch != '\\') {
            text += ch;
            continue;
        }
        if (i + 1 == cell.size()) throw SheetFault(lineNo, "a cell ends in a lone backslash (write \\\\ for one)");
        switch (cell[++i]) {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case '\\': text += '\\'; break;
            default:
                throw SheetFault(lineNo, std::string("unknown escape \\") + cell[i] + " (only \\n, \\t and \\\\ exist)");
        }
    }
    return text;
}

bool IsIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char ch : name) {
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok) return false;
    }
    // Names the compiler reserves, and C++ keywords a row id could plausibly be.
    if (name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'))) return false;
    static const std::set<std::string_view> keywords = {
        "auto", "bool", "break", "case", "char", "class", "const", "default", "delete", "do", "double", "else",
        "enum", "false", "float", "for", "if", "int", "long", "namespace", "new", "operator", "private", "public",
        "return", "short", "signed", "static", "struct", "switch", "template", "this", "true", "typedef", "union",
        "unsigned", "using", "virtual", "void", "while"};
    return !keywords.contains(name);
}

Sheet ReadSheet(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string content = buffer.str();
    if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);  // a byte-order mark is no cell text

    Sheet sheet;
    std::set<std::string, std::less<>> ids;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        ++lineNo;
        if (line.find('\r') != std::string_view::npos)
            throw SheetFault(lineNo, "carriage return in the line (save the file with plain line feeds)");

        if (lineNo == 1) {
            auto header = SplitTabs(line);
            if (header.size() < 2 || (header[0] != "ID" && header[0] != "Key"))
                throw SheetFault(lineNo, "the header must be ID (or Key), a tab, then the column names");
            for (std::size_t i = 1; i < header.size(); ++i) {
                if (!IsIdentifier(header[i])) throw SheetFault(lineNo, "bad column name '" + std::string(header[i]) + "'");
                sheet.columns.emplace_back(header[i]);
            }
            continue;
        }
        if (line.empty() || line.starts_with('#')) continue;

        auto parts = SplitTabs(line);
        if (parts.size() != sheet.columns.size() + 1)
            throw SheetFault(lineNo, "row '" + std::string(parts[0]) + "' has " + std::to_string(parts.size() - 1) +
                                         " cells; the header names " + std::to_string(sheet.columns.size()));
        std::string id(parts[0]);
        if (!IsIdentifier(id)) throw SheetFault(lineNo, "row id '" + id + "' cannot name an enumeration member");
        if (!ids.insert(id).second) throw SheetFault(lineNo, "row id '" + id + "' occurs twice");

        std::vector<std::string> row{id};
        for (std::size_t i = 1; i < parts.size(); ++i) row.push_back(Unescape(parts[i], lineNo));
        sheet.rows.push_back(std::move(row));
    }
    if (lineNo == 0) throw SheetFault(1, "the file is empty; it needs at least its header line");
    return sheet;
}

// A C++ string literal holding the text byte for byte.
std::string Literal(std::string_view text) {
    std::string out = "\"";
    for (unsigned char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '?': out += "\\?"; break;  // no trigraphs
            default:
                if (ch < 0x20 || ch == 0x7F) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\%03o", ch);
                    out += buffer;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    return out + "\"";
}

std::string RowIdsHeader(const std::string& name, const Sheet& sheet) {
    std::ostringstream out;
    out << "// Generated from the " << name << " sheet by tabula_codegen; edit the sheet, not this file.\n"
        << "#pragma once\n#include <array>\n#include <cstddef>\n#include <cstdint>\n#include <string_view>\n\n"
        << "namespace Tabula::generated {\n\nstruct " << name << "Sheet {\n"
        << "    static constexpr std::string_view name = " << Literal(name) << ";\n"
        << "    // One member per sheet row, valued by the row's position.\n"
        << "    enum class rowIds : std::int32_t {\n";
    for (std::size_t i = 0; i < sheet.rows.size(); ++i) out << "        " << sheet.rows[i][0] << " = " << i << ",\n";
    out << "    };\n"
        << "    static constexpr std::size_t rowCount = " << sheet.rows.size() << ";\n"
        << "    static constexpr std::size_t columnCount = " << sheet.columns.size() << ";\n"
        << "    static constexpr std::array<std::string_view, columnCount> columns = {";
    for (std::size_t i = 0; i < sheet.columns.size(); ++i) out << (i ? ", " : "") << Literal(sheet.columns[i]);
    out << "};\n};\n\n}  // namespace Tabula::generated\n";
    return out.str();
}

std::string CellsHeader(const std::string& name, const Sheet& sheet) {
    std::ostringstream out;
    out << "// Generated from the " << name << " sheet by tabula_codegen; edit the sheet, not this file.\n"
        << "// Included by the one file that builds the table.\n"
        << "#pragma once\n#include \"tables/generated/" << name << "RowIds.h\"\n\n"
        << "namespace Tabula::generated {\n\n"
        << "// Each row: its row id, then its cells as the sheet holds them.\n"
        << "inline constexpr std::array<std::array<std::string_view, " << name << "Sheet::columnCount + 1>, " << name
        << "Sheet::rowCount> " << name << "Cells = {{\n";
    for (const auto& row : sheet.rows) {
        out << "    {{";
        for (std::size_t i = 0; i < row.size(); ++i) out << (i ? ", " : "") << Literal(row[i]);
        out << "}},\n";
    }
    out << "}};\n\n}  // namespace Tabula::generated\n";
    return out.str();
}

// Rewrites a file only when its text changes, so an untouched sheet rebuilds nothing.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text) return;
    }
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tabula_codegen <Sheet> <sheet.tsv> <output folder>\n";
        return 2;
    }
    const std::string name = argv[1];
    const std::filesystem::path input = argv[2];
    const std::filesystem::path outDir = argv[3];
    try {
        Sheet sheet = ReadSheet(input);
        std::filesystem::create_directories(outDir);
        WriteIfChanged(outDir / (name + "RowIds.h"), RowIdsHeader(name, sheet));
        WriteIfChanged(outDir / (name + "Cells.h"), CellsHeader(name, sheet));
    } catch (const std::exception& fault) {
        std::cerr << input.string() << ": " << fault.what() << "\n";
        return 1;
    }
    return 0;
}
