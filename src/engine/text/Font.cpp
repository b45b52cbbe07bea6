/*
 * Builds the fonts that fonts/fonts.txt lists, and finds the typeface and glyph that draw a
 * character. The first call of Library() creates the one FontLibrary, which owns the opened faces
 * and lends them to fonts as plain pointers, so a file named by several fonts is opened once.
 * Font::GlyphOf keeps what Find returns, so the faces are searched once per font and character.
 */
#include "engine/text/Font.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "engine/assets/AssetStore.h"
#include "engine/text/FontFace.h"

#include <map>

namespace marnavo {
namespace {

class FontLibrary {
public:
    FontLibrary() {
        for (const std::string& line : Split(AssetStore::instance().GetFile("fonts/fonts.txt").value_or(""), "\n")) {
            if (!line.empty() && !line.starts_with('#'))
                Define(Split(line, " "));
        }
        // Default() dereferences `first`, so there must be a font, even one without typefaces.
        if (fonts.empty()) {
            Ulvlogger::LogError("fonts/fonts.txt names no font.");
            Define({""});
        }
    }

    std::map<std::string, Font, std::less<>> fonts;
    const Font* first = nullptr;

private:
    void Define(const std::vector<std::string>& words) {
        std::vector<FontFace*> typefaces;
        bool persianDigits = false;
        for (const std::string& file : std::span(words).subspan(1)) {
            if (file == "+persian-digits")
                persianDigits = true;
            else if (FontFace* face = Face(file))
                typefaces.push_back(face);
        }
        // A name that is already defined keeps its first definition. Map entries don't move, so
        // `first` stays valid as fonts are added.
        const Font& font = fonts.try_emplace(words[0], std::move(typefaces), persianDigits).first->second;
        first = first ? first : &font;
    }

    FontFace* Face(const std::string& file) {
        std::unique_ptr<FontFace>& face = faces[file];
        // A file that failed to open stays null here, and is tried and logged again when it is
        // next named.
        if (!face)
            face = FontFace::Open(AssetStore::instance().PathOf("fonts/" + file).value_or(""));
        if (!face)
            Ulvlogger::LogErrorFormat("The font file {0} can't be read.", file);
        return face.get();
    }

    std::map<std::string, std::unique_ptr<FontFace>> faces;
};

const FontLibrary& Library() {
    [[clang::no_destroy]] static const FontLibrary library;
    return library;
}

// Controls, joiners, marks of direction and variation selectors.
bool DrawsNothing(char32_t code) {
    return code < 0x20 || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

} // namespace

const Font& Font::Named(std::string_view name) {
    if (const auto found = Library().fonts.find(name); found != Library().fonts.end())
        return found->second;
    Ulvlogger::LogErrorFormat("There is no font {0}.", name);
    return Default();
}

const Font& Font::Default() {
    return *Library().first;
}

const Font::Glyph& Font::GlyphOf(char32_t code) const {
    const auto known = glyphs_.find(code);
    // References into an unordered_map survive later insertions, so callers may hold on to a
    // glyph.
    return known != glyphs_.end() ? known->second : glyphs_[code] = Find(code);
}

// Characters that draw nothing also have index 0, so they are tested first.
bool Font::Covers(char32_t code) const {
    return DrawsNothing(code) || GlyphOf(code).index != 0;
}

Font::Glyph Font::Find(char32_t code) const {
    if (DrawsNothing(code) || faces_.empty())
        return {};
    // Moves 0x0663 to 0x06F3, for example. GlyphOf still stores the glyph under the original code.
    if (persianDigits_ && code >= 0x0660 && code <= 0x0669)
        code += 0x06F0 - 0x0660;
    for (FontFace* face : faces_) {
        if (const uint32_t index = face->IndexOf(code))
            return {face, index, face->Advance(index)};
    }
    return {faces_[0], 0, faces_[0]->Advance(0)};
}

} // namespace marnavo
