#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "io/format.h"
#include "io/format_parse.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "tests/support/buffer_write.h"
#include "tests/support/capture_stdout.h"

namespace dv {
namespace {

using testsupport::capture_stdout;

// Templates the reader takes, and ones it refuses.
constexpr const char* well_formed[] = {
    "(1x,'a''b',2(i3,3a1),t9,f7.3,z4/,$)",
    R"((1x,"pscore=",i8,2x,"mscore=",i8))",
    "(1x,'promote?',3(a1,15(' ')))",
    "(11(t30,i10/),t30,a20,3(/t30,i10))",
    "($)",
    // Assembled from blank-padded words: blanks anywhere outside quoted text, even inside numbers.
    "(      t1      2,i2,1x, 8a1,2x, 'phase',i2,'(', i2,')')       ",
};
constexpr const char* malformed[] = {
    "1x,i2", "(1x,i2", "(1x,i2))",  "()",     "(i)",      "(i0)",      "(0a1)",     "(f7)",   "(f7.)",
    "(x)",   "(t)",    "(t0)",      "(3'a')", "(1x,,i2)", "(,i2)",     "(i2,)",     "('abc)", "(q5)",
    "(I3)",  "($,i2)", "(2(i2,$))", "(3/)",   "(i2)x",    "(i2,$,i2)", "(i100001)",
};

// Whether the compiler takes table[I] as the template of a statement: the constructor of fmt_text
// reads it while the program is compiled, and a constant expression comes out only when it is
// well formed.
template <const auto& table, std::size_t I>
concept compiles_as_template = requires {
    typename std::integral_constant<int, (fmt_text(table[I]), 0)>;
};

template <const auto& table, std::size_t... I>
consteval bool all_compile(std::index_sequence<I...>) {
    return (compiles_as_template<table, I> && ...);
}
template <const auto& table, std::size_t... I>
consteval bool none_compiles(std::index_sequence<I...>) {
    return (!compiles_as_template<table, I> && ...);
}

// A template written in the program is checked when the program is compiled: a malformed one fails
// the build, so the build itself shows that every template of the program is well formed.
static_assert(all_compile<well_formed>(std::make_index_sequence<std::size(well_formed)>()));
static_assert(none_compiles<malformed>(std::make_index_sequence<std::size(malformed)>()));

TEST(FormatParse, WellFormedTemplatesParseAtRunTimeToo) {
    for (const char* t : well_formed) {
        fmt_template parsed;
        std::string error;
        EXPECT_TRUE(parse_template(t, parsed, error)) << t << ": " << error;
    }
}

// What one statement prints on the console.
std::string printed(fmt_text tmpl, out_list items = {}) {
    capture_stdout cap;
    fwrite(console_out, tmpl, items);
    return cap.text();
}

// One character word per character.
std::vector<word> char_words(std::string_view s) {
    // A field such as 10a1 takes one item per character, so a text of ten characters has to become
    // ten words.
    std::vector<word> w;
    for (char c : s) w.push_back(charword(c));
    return w;
}

// A template assembled at run time from blank-padded words of 8 characters.
std::string from_words(std::initializer_list<std::string_view> parts) {
    std::string t;
    // "i3," gets five blanks. A part may have at most 8 characters: the subtraction is unsigned
    // and would wrap to a huge count for a longer one.
    for (std::string_view p : parts) t += std::string(p) + std::string(8 - p.size(), ' ');
    return t;
}

// Takes one template that uses many kinds of descriptor and checks the nodes it becomes, the place
// where printing starts over and the prompt flag.
TEST(FormatParse, StructureOfATemplate) {
    const fmt_template& t = template_of("(1x,'a''b',2(i3,3a1),t9,f7.3,z4/,$)");
    // The seven nodes are the skip, the text, the group, the tab, the real, the hexadecimal field
    // and the slash; '$' is no node of its own but sets the prompt flag. This is an ASSERT because
    // the lines below index into the list.
    ASSERT_EQ(t.top.size(), 7u);
    EXPECT_EQ(t.top[0].op, fmt_op::skip);
    // The doubled quote has already become a single one in the parsed text.
    EXPECT_EQ(t.top[1].text, "a'b");
    EXPECT_EQ(t.top[2].op, fmt_op::group);
    EXPECT_EQ(t.top[2].repeat, 2u);
    ASSERT_EQ(t.top[2].body.size(), 2u);
    // The group's own count of 2 and the count of 3 on the a1 inside it are kept apart, not
    // multiplied out.
    EXPECT_EQ(t.top[2].body[1].repeat, 3u);
    EXPECT_EQ(t.top[3].n, 9u);
    EXPECT_EQ(t.top[4].d, 3u);
    EXPECT_EQ(t.top[6].op, fmt_op::slash);
    // The index of the last top-level group, here node 2. Printing goes back to it when items are
    // left at the end of the template.
    EXPECT_EQ(t.restart, 2u);
    EXPECT_TRUE(t.prompt);
    // The same text gives the same parsed template: it is parsed once.
    EXPECT_EQ(&t, &template_of("(1x,'a''b',2(i3,3a1),t9,f7.3,z4/,$)"));
}

TEST(FormatParse, BlanksCountOnlyInsideQuotedText) {
    const fmt_template& t = template_of("( 1 2 x , ' a b ' , 2 ( i 1 0 ) )");
    ASSERT_EQ(t.top.size(), 3u);
    EXPECT_EQ(t.top[0].op, fmt_op::skip);
    EXPECT_EQ(t.top[0].n, 12u);
    EXPECT_EQ(t.top[1].text, " a b ");
    EXPECT_EQ(t.top[2].repeat, 2u);
    ASSERT_EQ(t.top[2].body.size(), 1u);
    EXPECT_EQ(t.top[2].body[0].op, fmt_op::int_field);
    EXPECT_EQ(t.top[2].body[0].n, 10u);
}

TEST(FormatParse, MalformedTemplatesAreRefused) {
    for (const char* t : malformed) {
        fmt_template parsed;
        std::string error;
        EXPECT_FALSE(parse_template(t, parsed, error)) << t;
        EXPECT_FALSE(error.empty()) << t;
    }
}

// Where the reader finds the fault of a template: the column in the text as written, blanks
// included (0: at the end).
struct fault_case {
    std::string_view text;
    std::string_view what;
    std::size_t column;
};
constexpr fault_case faults[] = {
    {"(1x,i0)", "number must be at least 1", 6},
    {"(  1 x ,  q5)", "unknown descriptor", 11},
    {"(1x,'abc)", "quoted text not closed", 0},
    {"(i2) x", "text after the closing ')'", 6},
    {"(i2", "')' expected", 0},
};

TEST(FormatParse, TheFaultNamesItsColumnInTheTextAsWritten) {
    for (const fault_case& c : faults) {
        const template_fault f = check_template(c.text);
        ASSERT_NE(f.what, nullptr) << c.text;
        EXPECT_EQ(f.what, c.what) << c.text;
        EXPECT_EQ(f.column, c.column) << c.text;
    }
    fmt_template parsed;
    std::string error;
    EXPECT_FALSE(parse_template("(  1 x ,  q5)", parsed, error));
    EXPECT_EQ(error, "unknown descriptor at character 11");
}

TEST(FormatParseDeath, MalformedTemplateBuiltAtRunTimeEndsTheProcess) {
    const std::string built = std::string("(1x,") + "i2";
    EXPECT_DEATH(fwrite(console_out, runtime_template(built)),
                 "malformed format template \"\\(1x,i2\": '\\)' expected at the end");
}

// Checks the columns of the line in which a move is announced: 1x and the nine characters of text
// fill columns 1 to 10, the number takes the next three, and ". " takes 14 and 15.
TEST(FormatWrite, MoveAnnouncementColumns) {
    const std::vector<word> move = char_words("e2-e4     ");
    const std::string line = printed("(1x,'my move  ',i3,'. ',10a1)", {7, words{move.data(), move.size()}});
    // The five blanks at the end come from items, so they are printed; blanks that come only from
    // a skip or a tab at the end are not.
    EXPECT_EQ(line, " my move    7. e2-e4     \n");
    // substr counts from 0, so offset 10 is column 11.
    EXPECT_EQ(line.substr(10, 3), "  7");    // columns 11-13
    EXPECT_EQ(line.substr(15, 5), "e2-e4");  // from column 16
}

// Numbers stand at the right of their field. One that does not fit is replaced by asterisks over
// the whole width, so it can neither push later columns along nor pass for a shorter number.
TEST(FormatWrite, Integers) {
    EXPECT_EQ(printed("(i3)", {1000}), "***\n");
    EXPECT_EQ(printed("(i2)", {-5}), "-5\n");
    // The sign takes a column too: -5 fills i2 exactly and overflows i1.
    EXPECT_EQ(printed("(i1)", {-5}), "*\n");
    // Nothing is put between neighbouring fields: "  -5" and "0" run together as "  -50".
    EXPECT_EQ(printed("(i4,i1)", {-5, 0}), "  -50\n");
    // The smallest value has no positive counterpart in 64 bits, so code that negates it first
    // would overflow. Sign and 19 digits fill the 20 columns exactly.
    EXPECT_EQ(printed("(i20)", {LLONG_MIN}), "-9223372036854775808\n");
    // The repeat count gives each item a field of its own, and only the last one, with four
    // digits, overflows.
    EXPECT_EQ(printed("(4i3)", {1, 22, 333, 4444}), "  1 22333***\n");
}

TEST(FormatWrite, Hexadecimal) {
    // Digits are capitals without leading zeros. A negative number appears as its 64-bit pattern,
    // so -1 needs all 16 columns.
    EXPECT_EQ(printed("(z4,z3,1x,z16)", {255, 0, -1}), "  FF  0 FFFFFFFFFFFFFFFF\n");
    // 256 is 100 in hexadecimal, one digit more than the field holds.
    EXPECT_EQ(printed("(z2)", {256}), "**\n");
}

// In fw.d, w is the whole width, with sign and point included, and d the number of decimals. The
// later cases go to the edge, where the optional zero before the point is given up before
// asterisks appear.
TEST(FormatWrite, Reals) {
    EXPECT_EQ(printed("(f7.3)", {1.5f}), "  1.500\n");
    EXPECT_EQ(printed("(f9.3)", {-12.5f}), "  -12.500\n");
    // 1234.56 is rounded to one decimal, 1234.6, whose six characters get two blanks in front.
    EXPECT_EQ(printed("(f8.1)", {1234.56f}), "  1234.6\n");
    // 12.3 needs four columns, and there is no leading zero to drop.
    EXPECT_EQ(printed("(f3.1)", {12.3f}), "***\n");
    EXPECT_EQ(printed("(f4.1)", {-0.04f}), " 0.0\n");                // rounds to zero: no sign
    EXPECT_EQ(printed("(f5.2,f3.2)", {0.5f, 0.25f}), " 0.50.25\n");  // the leading zero goes when tight
    EXPECT_EQ(printed("(f4.2)", {-0.5f}), "-.50\n");
    // Even without its zero, -.50 takes four columns, so three are too few.
    EXPECT_EQ(printed("(f3.2)", {-0.5f}), "***\n");
    // With no decimals the point is still printed.
    EXPECT_EQ(printed("(f6.0)", {2.0f}), "    2.\n");
}

// Texts and character words follow the same rule: one shorter than the field moves to the right,
// and one longer is cut to its first characters.
TEST(FormatWrite, Texts) {
    const word w = wordpk("abcdefgh");
    EXPECT_EQ(printed("(a5,'|',a2,'|',a3)", {"abc", "abc", "abc"}), "  abc|ab|abc\n");
    // The word holds 8 characters, so a4 shows its first four and a10 puts two blanks in front.
    EXPECT_EQ(printed("(a8,'|',a4,'|',a10)", {words{&w, 1}, words{&w, 1}, words{&w, 1}}), "abcdefgh|abcd|  abcdefgh\n");
    const std::vector<word> cells = {wordpk(" K"), wordpk("PP")};
    // Under a1 the cells give ' ' and 'P', their first characters; under a2 they give " K" and
    // "PP" in full. The array is passed twice because each pass uses up both words.
    EXPECT_EQ(printed("(2a1,2a2)", {words{cells.data(), 2}, words{cells.data(), 2}}), " P KPP\n");
    // An integer item under aw is a character word (clock texts are printed this way).
    EXPECT_EQ(printed("(a5)", {wordpk("12:34   ")}), "12:34\n");
}

// The t descriptor sets an absolute column, counted from 1, while x moves on from the current one.
// Moving only changes where the next character goes.
TEST(FormatWrite, Positions) {
    // The later item lands to the left of the earlier one: 'b' goes to column 5, then 'a' to
    // column 2, and the columns not written are blanks.
    EXPECT_EQ(printed("(t5,'b',t2,'a')"), " a  b\n");
    // Going back replaces just the character written there; the 'c' behind it stays.
    EXPECT_EQ(printed("('abc',t2,'X')"), "aXc\n");
    EXPECT_EQ(printed("(5x,'a',2x,'b')"), "     a  b\n");
    EXPECT_EQ(printed("('...',77x)"), "...\n");  // a move with nothing after it adds nothing
    EXPECT_EQ(printed("(1x)"), "\n");
    // Each slash ends a record and so does the end of the statement: three empty lines come first,
    // then the text ended by the first closing slash, an empty line from the second and one more
    // from the end.
    EXPECT_EQ(printed("(///'  error'//)"), "\n\n\n  error\n\n\n");
}

TEST(FormatWrite, QuotesAndBlanks) {
    EXPECT_EQ(printed("(1x,'can''t',\"x\"\"y\",' \"q\"')"), " can'tx\"y \"q\"\n");
    EXPECT_EQ(printed(R"((1x,"pscore=",i8,2x,"mscore=",i8))", {12, -3}), " pscore=      12  mscore=      -3\n");
    EXPECT_EQ(printed("(/'     Dorn Vimbo will mate in 'i2,' moves.'/)", {3}),
              "\n     Dorn Vimbo will mate in  3 moves.\n\n");
    const std::string listing =
        from_words({"(1x,", "i3,", "1x,", "5", "a1,", "1x,", "a", "5", ",", "t25,", "3", "a1,", "1x,", "a", "5", ")"});
    const std::vector<word> white = char_words("e2-e4"), black = char_words("e5 ");
    EXPECT_EQ(printed(runtime_template(listing),
                      {1, words{white.data(), 5}, wordpk(" 0:05   "), words{black.data(), 3}, wordpk(" 0:10   ")}),
              "   1 e2-e4  0:05        e5   0:10\n");
}

TEST(FormatWrite, RepeatGroups) {
    // The skip of the last round has nothing after it, so the line ends in the 3 without a blank.
    EXPECT_EQ(printed("(3(i2,1x))", {1, 2, 3}), " 1  2  3\n");
    // Fifty words for ten rounds of 5a1. Each round ends its line with a slash, so the end of the
    // statement adds one empty line after the tenth.
    const std::vector<word> slots = char_words("aaaaabbbbbcccccdddddeeeeefffffggggghhhhhiiiiijjjjj");
    EXPECT_EQ(printed("(1x,'programmed commands follow'/10(5a1/))", {words{slots.data(), slots.size()}}),
              " programmed commands follow\naaaaa\nbbbbb\nccccc\nddddd\neeeee\nfffff\nggggg\nhhhhh\niiiii\njjjjj\n\n");
    // Two items for three rounds: printing stops at the a1 of the third. The fifteen blanks are
    // quoted text and not a skip, which is why they also appear after the 'y', at the end of the
    // line.
    const std::vector<word> two = char_words("xy");
    EXPECT_EQ(printed("(1x,'promote?',3(a1,15(' ')))", {words{two.data(), 2}}),
              std::string(" promote?x") + std::string(15, ' ') + "y" + std::string(15, ' ') + "\n");
}

// Shows where a statement stops when it has fewer items than the template has data descriptors.
TEST(FormatWrite, ItemsRunningOut) {
    // Output goes on to the next data descriptor: the text and slashes before it are written.
    EXPECT_EQ(printed("(1x,'a',i2,'b',i2,'c')", {1}), " a 1b\n");
    // Without items, printing stops at the first i2, so 'b' and 'c' do not appear.
    EXPECT_EQ(printed("(1x,'a',i2,'b',i2,'c')"), " a\n");
    // The slash and the 'y' come before the second i2, so they still go out and a second line is
    // started.
    EXPECT_EQ(printed("(i2,'x'/'y',i2,'z')", {1}), " 1x\ny\n");
    // The ')' after the 4 is still written, and the third round stops at its i2 before anything is
    // printed. Four items therefore give two complete pairs.
    EXPECT_EQ(printed("(1x,'split',6(i2,'(',i3,')'))", {1, 2, 3, 4}), " split 1(  2) 3(  4)\n");
    EXPECT_EQ(printed("(/1x,'eval',f8.1)"), "\n eval\n");
}

TEST(FormatWrite, ItemsRemainingRestartTheTemplate) {
    EXPECT_EQ(printed("(i2,i2)", {1, 2, 3, 4, 5}), " 1 2\n 3 4\n 5\n");
    // From the last top-level group, with its repeat count.
    EXPECT_EQ(printed("('h',i2,2(i2),'e')", {1, 2, 3, 4, 5, 6, 7}), "h 1 2 3e\n 4 5e\n 6 7e\n");
    // The restart ends the record, and the group's slash then ends another one.
    constexpr fmt_text t = "(1x,'splits:',3i3,(/8x,3i3))";
    EXPECT_EQ(printed(t), " splits:\n");
    EXPECT_EQ(printed(t, {1, 2, 3, 4, 5, 6, 7, 8}), " splits:  1  2  3\n          4  5  6\n\n          7  8\n");
}

TEST(FormatWrite, OpenPromptContinuesOnTheNextStatement) {
    capture_stdout cap;
    fwrite(console_out, "(1x,'remaining - ',i2,' :(',i2,' of ',i2,')  ',$)", {1, 2, 3});
    EXPECT_EQ(cap.text(), " remaining -  1 :( 2 of  3)  ");  // sent at once, nothing held back
    fwrite(console_out, "(1x,'ok.')");
    EXPECT_EQ(cap.text(), " remaining -  1 :( 2 of  3)   ok.\n");
    // Stopped at a data descriptor before the '$': the record ends as usual.
    fwrite(console_out, "(1x,i2,a1,$)", {4});
    EXPECT_EQ(cap.text(), " remaining -  1 :( 2 of  3)   ok.\n  4\n");
}

TEST(FormatWrite, Buffer) {
    char buf[12];
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i3,'-',a2)", {42, "xyz"}), iostat::ok);
    EXPECT_EQ(std::string(buf, sizeof buf), " 42-xy      ");
    // A template text held in character words.
    const word trfmt[3] = {wordpk("(1x,    "), wordpk("i3,'x'  "), wordpk(")       ")};
    char text[24];
    fwrite_buf(text, sizeof text, "(12a8)", {words{trfmt, 3}});
    EXPECT_EQ(printed(runtime_template(std::string_view(text, sizeof text)), {5}), "   5x\n");
}

// With err_branch a failed statement returns iostat::error and the test goes on. The cases cover a
// record that does not fit, items of the wrong kind and items that no descriptor can take.
TEST(FormatWrite, FailuresWithABranch) {
    char buf[4];
    // Five columns do not fit into four bytes.
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i5)", {1}, err_branch), iostat::error);
    // A buffer holds one record, and the slash asks for a second.
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i1/i1)", {1, 2}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i3)", {"abc"}, err_branch), iostat::error);
    // Kinds are not converted: an integer is refused under f, just as a real is under a in the
    // next case.
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(f3.1)", {3}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(a3)", {1.0f}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "('x')", {1}, err_branch), iostat::error);
    // The first item is printed, but the group that printing goes back to has no data descriptor.
    // Repeating it could not use up the second item and would go on without end.
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i1,('x'))", {1, 2}, err_branch), iostat::error);
}

TEST(FormatWriteDeath, FailureWithoutABranchEndsTheProcess) {
    char buf[4];
    // The exit status is part of what is checked, along with the message. A buffer is called
    // "internal record" there, as it has no unit number to report.
    EXPECT_EXIT(fwrite_buf(buf, sizeof buf, "(i3)", {"abc"}), testing::ExitedWithCode(2),
                "internal record: an i descriptor met a text; the statement has no error branch");
}

TEST(FormatRead, TabbedFieldOnShortAndLongRecords) {
    // Starts at -1 so that the 0 expected below can only come from the read.
    word v = -1;
    const std::string short_rec(30, 'x');
    // Column 45 lies beyond the 30 characters of the record. The missing part reads as blanks, and
    // a blank number is 0, so a short record is no error.
    EXPECT_EQ(fread_buf(short_rec.data(), short_rec.size(), "(t45,i4)", {v}), iostat::ok);
    EXPECT_EQ(v, 0);
    std::string long_rec(60, ' ');
    long_rec.replace(0, 10, "parameter1");
    // Offset 44 is column 45, the first of the four that i4 reads. The name at the start of the
    // record is passed over by the tab.
    long_rec.replace(44, 4, "  12");
    EXPECT_EQ(fread_buf(long_rec.data(), long_rec.size(), "(t45,i4)", {v}), iostat::ok);
    EXPECT_EQ(v, 12);
}

// Fields are cut by width alone, not at blanks: the record splits into " -12", " 1 2 ", " +7 " and
// three blanks.
TEST(FormatRead, Numbers) {
    const std::string rec = " -12 1 2  +7    x9";
    // d starts at 9 so that the 0 from a blank field shows it was written.
    word a = 0, b = 0, c = 0, d = 9;
    EXPECT_EQ(fread_buf(rec.data(), rec.size(), "(i4,i5,i4,i3)", {a, b, c, d}), iostat::ok);
    EXPECT_EQ(a, -12);
    EXPECT_EQ(b, 12);  // blanks are ignored
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, 0);  // all blank
    // Columns 16 to 18 hold " x9", and a letter in a number field is an error, not a zero.
    EXPECT_EQ(fread_buf(rec.data(), rec.size(), "(t16,i3)", {a}, err_branch), iostat::error);
    word h = 0;
    // Small letters are accepted on input, although z prints capitals.
    EXPECT_EQ(fread_buf("  ff", 4, "(z4)", {h}), iostat::ok);
    EXPECT_EQ(h, 255);
    float f = 0, g = 0;
    // The first field, " 1.500", has a point. The second, "  150", has none, so its last two
    // digits become decimals and it too reads as 1.5.
    EXPECT_EQ(fread_buf(" 1.500  150", 11, "(f6.3,f5.2)", {f, g}), iostat::ok);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_FLOAT_EQ(g, 1.5f);  // no point: the last d digits are decimals
}

// The tabs go back over the same record, so a single statement can read its columns as single
// characters, as texts and as a packed word.
TEST(FormatRead, Texts) {
    const std::string rec = "e2-e4 abcdefghij";
    std::vector<word> line(8, 0);
    // One target is wider than its field of five and gets blanks behind the text. The other, four
    // characters for a field of ten, shows which end is kept.
    char name[8];
    char tail[4];
    word one = 0, eight = 0;
    EXPECT_EQ(fread_buf(rec.data(), rec.size(), "(8a1,t7,a5,t7,a10,t1,a1,t7,a8)",
                        {words_in{line.data(), line.size()}, in_item(name, sizeof name), in_item(tail, sizeof tail),
                         one, eight}),
              iostat::ok);
    EXPECT_EQ(wordstext(line.data(), line.size()), "e2-e4 ab");
    EXPECT_EQ(line[0], charword('e'));  // the character and seven blanks
    EXPECT_EQ(std::string(name, sizeof name), "abcde   ");
    EXPECT_EQ(std::string(tail, sizeof tail), "ghij");  // a wider field gives its last characters
    EXPECT_EQ(one, charword('e'));
    EXPECT_EQ(eight, wordpk("abcdefgh"));
    // An 80-column console line read from a shorter record is blank beyond it.
    std::vector<word> cmd(80, 0);
    EXPECT_EQ(fread_buf("go", 2, "(80a1)", {words_in{cmd.data(), cmd.size()}}), iostat::ok);
    EXPECT_EQ(wordstext(cmd.data(), cmd.size()), "go" + std::string(78, ' '));
}

TEST(FormatRead, PastTheEndOfABuffer) {
    word a = 0, b = 0;
    // The slash asks for a second record, which a buffer does not have. That is reported as the
    // end of the data and not as an error, and the item read before it keeps its value.
    EXPECT_EQ(fread_buf(" 1", 2, "(i2/i2)", {a, b}, end_branch), iostat::end);
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace dv
