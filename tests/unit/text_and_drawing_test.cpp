#include <gtest/gtest.h>

#include "stage/drawing_layer.hpp"
#include "stage/text_editing.hpp"

namespace titik {
namespace {

TEST(TextEditing, keeps_printable_characters_of_the_first_line) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"aso", "aso"},
        {"niño", "niño"},
        {"tab\there", "tabhere"},
        {"first\nsecond", "first"},
        {"\xff\xfe" "ok", "ok"},                 // broken bytes
        {"\xe2\x82", ""},                        // a cut-off sequence
        {"\xed\xa0\x80x", "x"},                  // a lone surrogate
        {"\xc0\xaf", ""},                        // an overlong slash
        {"😀 ok", "😀 ok"},
    };
    for (const Case& c : cases) EXPECT_EQ(printableLine(c.typed), c.kept) << c.typed;
}

TEST(TextEditing, edits_by_characters_not_bytes) {
    struct Case {
        std::string text;
        std::size_t caret;
        TextEdit edit;
        std::string after;
        std::size_t caretAfter;
    };
    const Case cases[] = {
        {"niño", 4, TextEdit::Backspace, "nio", 2},  // removes both bytes of ñ
        {"niño", 2, TextEdit::Delete, "nio", 2},
        {"niño", 4, TextEdit::Left, "niño", 2},
        {"niño", 2, TextEdit::Right, "niño", 4},
        {"niño", 0, TextEdit::Backspace, "niño", 0},
        {"niño", 5, TextEdit::Delete, "niño", 5},
        {"niño", 3, TextEdit::Home, "niño", 0},
        {"niño", 0, TextEdit::End, "niño", 5},
        {"ab", 99, TextEdit::Backspace, "a", 1},  // a caret past the end counts from the end
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::size_t caret = c.caret;
        applyEdit(text, caret, c.edit);
        EXPECT_EQ(text, c.after) << c.text << " at " << c.caret;
        EXPECT_EQ(caret, c.caretAfter) << c.text << " at " << c.caret;
    }
}

TEST(TextEditing, inserts_only_what_fits) {
    std::string text = "ñañ";
    std::size_t caret = 2;  // after ñ
    insertText(text, caret, "bbbb", 5);
    EXPECT_EQ(text, "ñbbañ");
    EXPECT_EQ(caret, 4u);
    insertText(text, caret, "c", 5);
    EXPECT_EQ(text, "ñbbañ");
}

TEST(DrawingLayer, counts_segments_of_strokes_that_never_join) {
    DrawingLayer layer;
    layer.setLineStyle({13, 0x00258F});
    layer.moveTo({10, 10});
    EXPECT_EQ(layer.segmentCount(), 0u) << "moving the pen draws nothing";
    layer.lineTo({20, 20});
    layer.lineTo({30, 20});
    layer.moveTo({100, 100});
    layer.lineTo({110, 100});
    ASSERT_EQ(layer.strokes().size(), 2u);
    EXPECT_EQ(layer.strokes()[1].points.front(), (Point{100, 100}));
    EXPECT_EQ(layer.segmentCount(), 3u);
    layer.clear();
    EXPECT_EQ(layer.segmentCount(), 0u);
    EXPECT_FALSE(layer.lineStyle().has_value()) << "a clear removes the line style too";
    EXPECT_EQ(layer.clearCount(), 1u);
}

}  // namespace
}  // namespace titik
