/*
 * Reads one row of the table, turning each of its four schedule strings into integers. The raw
 * text is kept beside the parsed list.
 */
#include "game/data/RefFloorBuild.h"

#include "game/core/TextParse.h"

namespace game {
namespace {

// Keeps the order of the pieces, so "60;120;5;10" gives {60, 120, 5, 10}. The number of pieces is
// not checked, so a caller must test the size before indexing.
std::vector<int> ToInts(const std::string& list) {
    std::vector<int> out;
    for (const std::string_view piece : text::Split(list, ';')) {
        const auto v = text::ParseInt32(piece);
        // One bad piece abandons the whole list.
        if (!v) {
            throw RowParseError(
                fmt::format("Input string was not in a correct format: \"{}\"", piece));
        }
        out.push_back(*v);
    }
    return out;
}

}  // namespace

void RefFloorBuild::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    Type1 = GetString("Type1");
    Type2 = GetString("Type2");
    Type3 = GetString("Type3");
    Type4 = GetString("Type4");
    Type1Array = ToInts(Type1);
    Type2Array = ToInts(Type2);
    Type3Array = ToInts(Type3);
    Type4Array = ToInts(Type4);
}

}  // namespace game
