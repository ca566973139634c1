// The function-table generator: its output and each way it refuses a module's sources.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// `status` is the generator's exit code, or -1 when it did not exit normally. `err` is what it
// wrote to stderr and `out` the text of the table file, not of stdout; `out` is empty when there
// is no such file.
struct gen_result {
    int status;
    std::string err, out;
};

// Runs the real generator as a child process on inputs that each test writes into a temporary
// folder of its own. file() lays down a source, map or list and returns its path; gen() and
// gen_list() join the paths into one command and bring back the result. Their runs share rows.txt,
// funcs.inc and err.txt, so a table from an earlier run stays on disk until a later run replaces
// it or the test unlinks it.
class GenFuncs : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the template has to be a writable array
        // and not a string literal.
        char tmpl[] = "/tmp/gen_funcs_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    // The `!` uses the result of system(): GCC still warns about a function marked
    // warn_unused_result when the call is just cast to void.
    void TearDown() override { (void)!system(("rm -rf '" + dir + "'").c_str()); }
    // Returns the full path so that a call can stand inside the expression that builds the
    // command. Writing a name again replaces its text, which the case loops rely on when they
    // reuse a.cpp or b.cpp.
    std::string file(const std::string &name, const std::string &text) {
        std::string p = dir + "/" + name;
        // Makes each parent folder in turn: "guest/st031/st031.h" stops at two slashes and makes
        // "guest", then "guest/st031". mkdir fails on a folder that exists already, and the result
        // is ignored so that several files can share one.
        for (size_t k = name.find('/'); k != std::string::npos; k = name.find('/', k + 1))
            mkdir((dir + "/" + name.substr(0, k)).c_str(), 0700);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the generator can be started on the file.
        std::ofstream(p) << text;
        return p;
    }
    // The module st031 with its image at 0x06098000..0x060A0000 and its variables up to 0x060A8000, its
    // row list `rows`; `extra`: more options (a map, a list of held bodies, sources of bodies).
    gen_result gen(const std::vector<uint32_t> &rows, const std::vector<std::string> &srcs,
                   const std::string &extra = "") {
        // One address goes on each line, so a position in `rows` is the position a message names:
        // the fifth address is reported as rows.txt:5. %08X gives the upper-case, zero-padded form
        // the list must have; with newline and terminator that is 10 of the 16 bytes.
        std::string list;
        for (uint32_t a : rows) {
            char line[16];
            snprintf(line, sizeof line, "%08X\n", a);
            list += line;
        }
        return gen_list(list, srcs, extra);
    }
    // The same with the row list's text as given.
    gen_result gen_list(const std::string &list, const std::vector<std::string> &srcs,
                        const std::string &extra = "") {
        std::string out = dir + "/funcs.inc", err = dir + "/err.txt";
        // BV_GEN_FUNCS is joined to the literals around it, so it must be a string literal itself.
        // The image and variable ranges adjoin at 0x060A0000: 0x0609A020 is judged as image and
        // 0x060A1D58 as a variable. `extra` goes in before the sources.
        std::string cmd = std::string(BV_PYTHON) + " " BV_GEN_FUNCS " --module st031 --rows " +
                          file("rows.txt", list) + " --out " + out +
                          " --image 06098000:060A0000 --vars 060A0000:060A8000 " + extra;
        for (const std::string &s : srcs) cmd += " " + s;
        cmd += " 2>" + err;
        int st = system(cmd.c_str());
        // WEXITSTATUS has a meaning only after a normal exit, hence the check. A generator killed
        // by a signal gives -1, which matches neither the 0 nor the 1 the tests ask for.
        gen_result r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(err), slurp(out)};
        return r;
    }
    // A file that cannot be opened reads as an empty string, without an error. Tests use this to
    // see that no table was written.
    static std::string slurp(const std::string &p) {
        std::ifstream f(p);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::string dir;
};

// Three rows and three decoys. The entries stand in descending order so that sorting shows, and
// the markers in the line comment, the block comment and the string must give nothing. Messages
// count positions in this text, the entry 0x0609B4CE as a.cpp:1 and the alias as a.cpp:3, so a
// line put in above them breaks the tests that expect those.
const char *kGood = "SH2_ENTRY void st031_0609B4CE(sh2_ctx *c) { RTS(c); }\n"
                    "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\n"
                    "SH2_SAME(0x0609F520, st013_0609AA4C)\n"
                    "// SH2_ENTRY void st031_0609D000(sh2_ctx *c)\n"
                    "/* SH2_SAME(0x0609E000, x) */\n"
                    "static const char *s = \"SH2_ENTRY void st031_0609E002(\";\n";

TEST_F(GenFuncs, RowsSortedWithTheEndRow) {
    gen_result r = gen({0x0609B4BE, 0x0609B4CE, 0x0609F520}, {file("a.cpp", kGood)});
    ASSERT_EQ(r.status, 0) << r.err;
    // Offsets in the output stand for the order of the rows: kGood defines 0x0609B4CE first, yet
    // 0x0609B4BE has to come out ahead of it, and the zero row after all three.
    size_t p1 = r.out.find("{0x0609B4BEu, 0, st031_0609B4BE},");
    size_t p2 = r.out.find("{0x0609B4CEu, 0, st031_0609B4CE},");
    size_t p3 = r.out.find("{0x0609F520u, 0, st013_0609AA4C},");
    size_t p4 = r.out.find("{0, 0, nullptr},");
    ASSERT_NE(p1, std::string::npos) << r.out;
    EXPECT_TRUE(p1 < p2 && p2 < p3 && p3 < p4) << r.out;
    EXPECT_NE(r.out.find("void st013_0609AA4C(sh2_ctx *);"), std::string::npos);
    // The count leaves out the zero row that ends the table.
    EXPECT_NE(r.out.find("const int st031_func_count = 3;"), std::string::npos);
    EXPECT_EQ(r.out.find("0609D000"), std::string::npos) << "commented-out markers are no rows";
    // The shortened prefix covers both 0x0609E000 of the block comment and 0x0609E002 of the
    // string.
    EXPECT_EQ(r.out.find("0609E00"), std::string::npos) << "markers in strings are no rows";
    EXPECT_NE(r.out.find("const sh2_binding st031_bindings[] = {\n    {0, 0, nullptr"), std::string::npos)
        << "a module without shared bodies has an empty list";
    EXPECT_EQ(r.out.find("sh2_reloc st031_reloc"), std::string::npos) << "and no map";
}

// A module holding two shared bodies through its map: the ray carrier (three entries, one absent: the row
// list names no entry at the address its third maps to) in the engine range and an arithmetic leaf in a
// range of its own, beside an entry of its own.
const char *kBodies = "SH2_BODY(eng_0607ECE6, vs::F_0607ECE6, vs::F_0607ED00, vs::F_0607ED10)\n"
                      "void eng_0607ECE6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) { RTS(c); }\n"
                      "SH2_BODY(eng_060D2000, vs::F_060D2000)\n"
                      "void eng_060D2000(sh2_ctx *c, const sh2_reloc *, uint32_t) { RTS(c); }\n";
// Each range moves its addresses by its delta. The carrier's entries 0x0607ECE6, 0x0607ED00 and
// 0x0607ED10 plus 0x1E000 land at 0x0609CCE6, 0x0609CD00 and 0x0609CD10; the leaf at 0x060D2000
// minus 0x37000 lands at 0x0609B000. The variables land on 0x060A0000..0x060A8000, exactly the
// range given to the generator. The row lists and messages below are worked out from these sums,
// so a changed delta changes them too.
const char *kMap = "// st031's map\n"
                   "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1E000)  // the engine\n"
                   "SH2_RANGE(img, 0x060D2000, 0x060D2100, -0x37000)  // arithmetic\n"
                   "SH2_RANGE(bss, 0x060E0000, 0x060E8000, -0x40000)\n";
// The blank line counts as a position: the leaf is reported as bodies.inc:3, and a marker appended
// to this text as bodies.inc:4.
const char *kHolds = "SH2_HOLDS(eng_0607ECE6)  // the ray carrier\n"
                     "\n"
                     "SH2_HOLDS(eng_060D2000)\n";
const char *kOwn = "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\n";

// A full set of inputs that the generator accepts with the usual row list. A case replaces one
// member by a designated initialiser and the others keep their defaults, so the refusal it gets
// comes from the one text that changed.
struct shared_files {
    const char *map = kMap, *holds = kHolds, *bodies = kBodies, *own = kOwn;
};

TEST_F(GenFuncs, HeldBodiesGetTheirEntriesThroughTheMap) {
    shared_files s;
    // 0x0609CD10 is left out of the list, so the carrier's third entry may appear only as an
    // absent row in the bindings, with 0 for its address and a reason in place of a function name.
    gen_result r = gen({0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00}, {file("a.cpp", s.own)},
                       "--map " + file("reloc.inc", s.map) + " --holds " + file("bodies.inc", s.holds) +
                           " --body " + file("eng.cpp", s.bodies));
    ASSERT_EQ(r.status, 0) << r.err;
    // The map is named in two ways. An entry function passes a view, the map with the range that
    // holds its body filled in; the view's number is that range's position, 0 for the carrier and
    // 1 for the leaf. The bindings name the plain st031_reloc. The last argument of the call is
    // the body's home address and not the module's: 0x0609CD00 runs the carrier with 0x0607ED00.
    for (const char *want : {
             "extern const sh2_reloc st031_reloc;",
             "static const sh2_reloc::range st031_img[] = {\n    {0x0607E000u, 0x06080000u, +0x1E000},\n"
             "    {0x060D2000u, 0x060D2100u, -0x37000},\n};",
             "static const sh2_reloc::range st031_bss[] = {\n    {0x060E0000u, 0x060E8000u, -0x40000},\n};",
             "const sh2_reloc st031_reloc = {st031_img, 2, st031_bss, 1, {}};",
             // each body under the view of the map whose home range holds it
             "static const sh2_reloc st031_reloc_0 = {st031_img, 2, st031_bss, 1, {0x0607E000u, 0x06080000u, "
             "+0x1E000}};",
             "static const sh2_reloc st031_reloc_1 = {st031_img, 2, st031_bss, 1, {0x060D2000u, 0x060D2100u, "
             "-0x37000}};",
             "void eng_0607ECE6(sh2_ctx *, const sh2_reloc *, uint32_t);",
             "void st031_0609B000(sh2_ctx *c) { eng_060D2000(c, &st031_reloc_1, 0x060D2000u); }",
             "void st031_0609CCE6(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc_0, 0x0607ECE6u); }",
             "void st031_0609CD00(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc_0, 0x0607ED00u); }",
             "    {0x0609B000u, 0, st031_0609B000},\n    {0x0609B4BEu, 0, st031_0609B4BE},\n"
             "    {0x0609CCE6u, 0, st031_0609CCE6},\n    {0x0609CD00u, 0, st031_0609CD00},\n    {0, 0, "
             "nullptr},",
             // the list names the map itself, in the order body, entry
             "    {0x0609CCE6u, 0x0607ECE6u, \"st031_0609CCE6\", eng_0607ECE6, \"eng_0607ECE6\", "
             "&st031_reloc, "
             "\"st031_reloc\"},\n"
             "    {0x0609CD00u, 0x0607ED00u, \"st031_0609CD00\", eng_0607ECE6, \"eng_0607ECE6\", "
             "&st031_reloc, "
             "\"st031_reloc\"},\n"
             "    {0x00000000u, 0x0607ED10u, \"st031 lists no row at 0x0609CD10\", eng_0607ECE6, "
             "\"eng_0607ECE6\", &st031_reloc, \"st031_reloc\"},\n"
             "    {0x0609B000u, 0x060D2000u, \"st031_0609B000\", eng_060D2000,",
         })
        EXPECT_NE(r.out.find(want), std::string::npos) << want << "\n" << r.out;
    // The absent row's reason does contain 0x0609CD10, but after "0x"; this search is for a
    // function name, which has the st031_ prefix.
    EXPECT_EQ(r.out.find("st031_0609CD10"), std::string::npos) << "no entry for the absent one";
    EXPECT_EQ(r.out.find("st031_reloc_2"), std::string::npos) << "views only of the ranges that hold bodies";
}

// The row list decides which entries of a held body the module has: a listed address is bound, one
// left out is absent (RowListNamesTheHeldBodiesEntries); an SH2_ABSENT line stands only where
// another row holds the address an entry maps to, and one that restates the row list is refused.
TEST_F(GenFuncs, RowListDecidesTheAbsentEntries) {
    shared_files s;
    // `base` leaves out 0x0609CD10 and `more` adds it as the fifth address, hence rows.txt:5 in
    // the case where nothing gives it a row.
    const std::vector<uint32_t> base = {0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00};
    std::vector<uint32_t> more = base;
    more.push_back(0x0609CD10);
    const std::string own_cd10 =
        std::string(s.own) + "SH2_ENTRY void st031_0609CD10(sh2_ctx *c) { RTS(c); }\n";
    // The quoted reason holds brackets and a "//", and has to reach the bindings whole: neither
    // may end the marker or start a comment.
    const std::string stated =
        std::string(s.holds) +
        "SH2_ABSENT(eng_0607ECE6, vs::F_0607ED10, \"st031_0609CD10 is its own (here) // no "
        "comment\")\n";
    // `want` and `not_want` are looked for in the table when `status` is 0 and in stderr when it
    // is 1; a null `not_want` skips the second search. `map` has a default, so just the last case
    // states one. There the first range ends at 0x0607ED10, and as the end is exclusive the entry
    // at that address lies in no range. Its SH2_ABSENT line therefore says something the row list
    // cannot, and is accepted.
    struct {
        const char *name;
        std::vector<uint32_t> rows;
        std::string own, holds;
        int status;
        const char *want, *not_want;
        const char *map = kMap;
    } cases[] = {
        {"a listed address is bound", more, s.own, s.holds, 0,
         "void st031_0609CD10(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc_0, 0x0607ED10u); }",
         "{0x00000000u, 0x0607ED10u"},
        {"an own row where an entry maps, stated", more, own_cd10, stated, 0,
         "    {0x00000000u, 0x0607ED10u, \"st031_0609CD10 is its own (here) // no comment\", eng_0607ECE6,",
         "eng_0607ECE6(c, &st031_reloc_0, 0x0607ED10u)"},
        {"an own row where an entry maps, unstated", more, own_cd10, s.holds, 1,
         "bodies.inc:1: eng_0607ECE6 entry 0x0607ED10 binds 0x0609CD10, already a row (st031_0609CD10 at ",
         nullptr},
        {"an SH2_ABSENT line restating the row list", base, s.own, stated, 1,
         "bodies.inc:4: eng_0607ECE6 entry 0x0607ED10 maps to 0x0609CD10, which ", nullptr},
        {"a listed address that no row takes", more, s.own, stated, 1,
         "rows.txt:5: 0x0609CD10 is listed but no marker or held body gives it a row", nullptr},
        {"a held body none of whose addresses is listed",
         {0x0609B4BE, 0x0609CCE6, 0x0609CD00},
         s.own,
         s.holds,
         1,
         "bodies.inc:3: eng_060D2000 is held but every entry of it is absent",
         nullptr},
        // an entry the map places nowhere has no address the row list could leave out
        {"an entry outside the map's ranges, stated", base, s.own,
         std::string(s.holds) + "SH2_ABSENT(eng_0607ECE6, vs::F_0607ED10, \"past the copy\")\n", 0,
         "    {0x00000000u, 0x0607ED10u, \"past the copy\", eng_0607ECE6,", nullptr,
         "SH2_RANGE(img, 0x0607E000, 0x0607ED10, +0x1E000)\nSH2_RANGE(img, 0x060D2000, 0x060D2100, "
         "-0x37000)\n"},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        gen_result r = gen(t.rows, {file("a.cpp", t.own)},
                           "--map " + file("reloc.inc", t.map) + " --holds " + file("bodies.inc", t.holds) +
                               " --body " + file("eng.cpp", s.bodies));
        EXPECT_EQ(r.status, t.status) << r.err;
        const std::string &text = t.status ? r.err : r.out;
        EXPECT_NE(text.find(t.want), std::string::npos) << t.want << "\n" << text;
        if (t.not_want) {
            EXPECT_EQ(text.find(t.not_want), std::string::npos) << t.not_want << "\n" << text;
        }
        // A refused run writes no table, so without this the file of a case that passed would be
        // read back as the output of the next.
        unlink((dir + "/funcs.inc").c_str());
    }
    // the refusal of a restating line names the row list and says what to do
    gen_result r = gen(base, {file("a.cpp", s.own)},
                       "--map " + file("reloc.inc", s.map) + " --holds " + file("bodies.inc", stated) +
                           " --body " + file("eng.cpp", s.bodies));
    // The match starts at "/rows.txt" because the temporary folder before it is different in each
    // run.
    EXPECT_NE(r.err.find("/rows.txt does not list, so it is absent already: the SH2_ABSENT line restates "
                         "rows.txt: drop the line"),
              std::string::npos)
        << r.err;
}

// A block of code the module has twice: the ray carrier held again through a further map that places
// the engine range 0x100 higher; a further map that lands an entry where the first put one is refused.
TEST_F(GenFuncs, FurtherMapHoldsABodyASecondTime) {
    shared_files s;
    std::string base = "--map " + file("reloc.inc", s.map) + " --holds " + file("bodies.inc", s.holds) +
                       " --body " + file("eng.cpp", s.bodies);
    // The second list holds the carrier alone. Plus 0x1E100 its entries land at 0x0609CDE6,
    // 0x0609CE00 and 0x0609CE10; the first two are in the row list and the third is not, so this
    // copy has an absent entry as well, under its own map.
    std::string holds2 = file("bodies_b.inc", "SH2_HOLDS(eng_0607ECE6)\n");
    gen_result r =
        gen({0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00, 0x0609CDE6, 0x0609CE00}, {file("a.cpp", s.own)},
            base + " --also b " +
                file("reloc_b.inc", "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1E100)\n"
                                    "SH2_RANGE(bss, 0x060E0000, 0x060E8000, -0x40000)\n") +
                " " + holds2);
    ASSERT_EQ(r.status, 0) << r.err;
    // The name after --also becomes a suffix of the second map's symbols: st031_reloc_b, its
    // ranges and its view st031_reloc_b_0. Both sets of entry functions call the same eng_0607ECE6
    // with the same home addresses and differ just in the view.
    for (const char *want : {
             "extern const sh2_reloc st031_reloc_b;",
             "static const sh2_reloc::range st031_reloc_b_img[] = {\n    {0x0607E000u, 0x06080000u, "
             "+0x1E100},\n};",
             "const sh2_reloc st031_reloc_b = {st031_reloc_b_img, 1, st031_reloc_b_bss, 1, {}};",
             "void st031_0609CCE6(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc_0, 0x0607ECE6u); }",
             "void st031_0609CDE6(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc_b_0, 0x0607ECE6u); }",
             "void st031_0609CE00(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc_b_0, 0x0607ED00u); }",
             "    {0x0609CDE6u, 0x0607ECE6u, \"st031_0609CDE6\", eng_0607ECE6, \"eng_0607ECE6\", "
             "&st031_reloc_b, "
             "\"st031_reloc_b\"},",
             "    {0x00000000u, 0x0607ED10u, \"st031 lists no row at 0x0609CE10\", eng_0607ECE6, "
             "\"eng_0607ECE6\", &st031_reloc_b, "
             "\"st031_reloc_b\"},",
         })
        EXPECT_NE(r.out.find(want), std::string::npos) << want << "\n" << r.out;

    // This map has the first map's delta, so 0x0607ECE6 lands at 0x0609CCE6 a second time, where
    // the first map has already bound it.
    r = gen({0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00, 0x0609CDE6, 0x0609CE00}, {file("a.cpp", s.own)},
            base + " --also b " + file("reloc_d.inc", "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1E000)\n") +
                " " + holds2);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("eng_0607ECE6 entry 0x0607ECE6 binds 0x0609CCE6, already a row (st031_0609CCE6"),
              std::string::npos)
        << r.err;
}

// A whole-table variant declared by its model's folder: the model's rows (its held bodies' entries among
// them) with the variant's own in place or added, under the variant's name; the variant may not stand
// where the model binds a held body, and its row list is compared like the model's.
TEST_F(GenFuncs, VariantIsTheModelsTableWithItsOwnRows) {
    shared_files s;
    std::string base = "--map " + file("reloc.inc", s.map) + " --holds " + file("bodies.inc", s.holds) +
                       " --body " + file("eng.cpp", s.bodies);
    // The entry takes the place of the model's row at 0x0609B4BE. The alias adds a row at
    // 0x0609E000 that still runs the model's function, so one table shows both a replaced and an
    // added row.
    std::string rows = file("st032_rows.cpp", "SH2_ENTRY void st032_0609B4BE(sh2_ctx *c) { RTS(c); }\n"
                                              "SH2_SAME(0x0609E000, st031_0609B4BE)\n");
    const std::vector<uint32_t> model = {0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00};
    // gen() writes the model's list to rows.txt, so the variant's list needs a file name of its
    // own. The form is the same, one upper-case address on each line.
    auto list = [&](const char *name, std::vector<uint32_t> rows) {
        std::string text;
        for (uint32_t a : rows) {
            char line[16];
            snprintf(line, sizeof line, "%08X\n", a);
            text += line;
        }
        return file(name, text);
    };
    std::vector<uint32_t> with_own = model;
    with_own.push_back(0x0609E000);
    gen_result r = gen(model, {file("a.cpp", s.own)},
                       base + " --variant st032 " + rows + " " + list("st032_list.txt", with_own));
    ASSERT_EQ(r.status, 0) << r.err;
    // The variant's count of 5 is the model's four rows, one of them replaced in place, plus the
    // added alias. Entry functions of held bodies are not made again for the variant: its table
    // and its bindings name the st031_ ones.
    for (const char *want : {
             "const sh2_func_entry st031_funcs[] = {\n    {0x0609B000u, 0, st031_0609B000},\n"
             "    {0x0609B4BEu, 0, st031_0609B4BE},",
             "void st032_0609B4BE(sh2_ctx *);",
             "const sh2_func_entry st032_funcs[] = {\n    {0x0609B000u, 0, st031_0609B000},\n"
             "    {0x0609B4BEu, 0, st032_0609B4BE},\n    {0x0609CCE6u, 0, st031_0609CCE6},\n"
             "    {0x0609CD00u, 0, st031_0609CD00},\n    {0x0609E000u, 0, st031_0609B4BE},\n    {0, 0, "
             "nullptr},",
             "const int st032_func_count = 5;",
             "const sh2_binding st032_bindings[] = {\n    {0x0609CCE6u, 0x0607ECE6u, \"st031_0609CCE6\", "
             "eng_0607ECE6,",
         })
        EXPECT_NE(r.out.find(want), std::string::npos) << want << "\n" << r.out;

    // The first case puts a row at 0x0609CD00, where the model binds the carrier's second entry.
    // The second lists 0x0609E000 without the alias that gave it a row. The third uses the model's
    // prefix in the variant's file. The variant's two files are written anew for each case.
    struct {
        const char *name, *rows;
        std::vector<uint32_t> listed;
        const char *message;
    } cases[] = {
        {"a row where the model binds a held body", "SH2_ENTRY void st032_0609CD00(sh2_ctx *c) { RTS(c); }\n",
         model,
         "st032 row 0x0609CD00 (st032_0609CD00) stands where st031 binds a held body's entry "
         "(st031_0609CD00)"},
        {"a listed address without a row", "SH2_ENTRY void st032_0609B4BE(sh2_ctx *c) { RTS(c); }\n",
         with_own, "0x0609E000 is listed but no marker or held body gives it a row"},
        {"the model's name in the variant's file", "SH2_ENTRY void st031_0609E002(sh2_ctx *c) { RTS(c); }\n",
         with_own, "SH2_ENTRY name st031_0609E002 is not st032_ plus eight upper-case hex digits"},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        r = gen(model, {file("a.cpp", s.own)},
                base + " --variant st032 " + file("st032_rows.cpp", t.rows) + " " +
                    list("st032_list.txt", t.listed));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(t.message), std::string::npos) << r.err;
        unlink((dir + "/funcs.inc").c_str());
    }
}

// A stage overlay runs under GAME.BIN: its map may move image addresses into GAME.BIN's image (the
// engine a held body calls), not only into its own.
TEST_F(GenFuncs, StageMapMayLandInGameImage) {
    shared_files s;
    // Minus 0x10F8 the range lands at 0x0606EF08..0x0606FF08, below the module's image at
    // 0x06098000, and must still pass. MapAndListRefusals has the other side: a range landing at
    // 0x0609F000..0x060A1000, across the end of the image, is refused.
    const std::string map = std::string(s.map) + "SH2_RANGE(img, 0x06070000, 0x06071000, -0x10F8)\n";
    gen_result r = gen({0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00}, {file("a.cpp", s.own)},
                       "--map " + file("reloc.inc", map.c_str()) + " --holds " + file("bodies.inc", s.holds) +
                           " --body " + file("eng.cpp", s.bodies));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("{0x06070000u, 0x06071000u, -0x10F8}"), std::string::npos) << r.out;
}

// Maps and lists that break one rule each, and the fault named; everything else as above.
TEST_F(GenFuncs, MapAndListRefusals) {
    // The sums behind the map cases: 0x0607ECE6 + 0x1C7D8 = 0x0609B4BE, the address of the
    // module's own row. With +0x21000 the engine range ends at 0x060A1000, 0x1000 past the image,
    // and with -0x3F000 the variables end at 0x060A9000, 0x1000 past theirs. The overlapping
    // ranges share just one halfword, at 0x0607FFFE.
    struct {
        const char *name;
        shared_files s;
        const char *message;
    } cases[] = {
        {"a wrong delta lands an entry on a row of the module",
         {.map = "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1C7D8)\n"
                 "SH2_RANGE(img, 0x060D2000, 0x060D2100, -0x37000)\n"},
         "bodies.inc:1: eng_0607ECE6 entry 0x0607ECE6 binds 0x0609B4BE, already a row (st031_0609B4BE at "},
        {"an alias row where an entry lands",
         {.own =
              "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\nSH2_SAME(0x0609CD00, vs_0607ED00)\n"},
         "eng_0607ECE6 entry 0x0607ED00 binds 0x0609CD00, already a row (vs_0607ED00 at "},
        {"a range whose entries leave the image",
         {.map = "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x21000)\n"
                 "SH2_RANGE(img, 0x060D2000, 0x060D2100, -0x37000)\n"},
         "reloc.inc:1: range 0x0607E000..0x06080000 +0x21000 lands at 0x0609F000..0x060A1000, outside the "
         "module's image"},
        {"variables that leave the module's",
         {.map = "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1E000)\n"
                 "SH2_RANGE(img, 0x060D2000, 0x060D2100, -0x37000)\n"
                 "SH2_RANGE(bss, 0x060E0000, 0x060E8000, -0x3F000)\n"},
         "lands at 0x060A1000..0x060A9000, outside the module's variables"},
        {"an odd delta", {.map = "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1E001)\n"}, "odd delta +0x1E001"},
        {"overlapping ranges",
         {.map = "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1E000)\n"
                 "SH2_RANGE(img, 0x0607FFFE, 0x06080100, +0x1E000)\n"},
         "reloc.inc:2: range 0x0607FFFE..0x06080100 overlaps the range at "},
        {"an empty range", {.map = "SH2_RANGE(img, 0x0607E000, 0x0607E000, +0x1E000)\n"}, "empty range"},
        {"a malformed range",
         {.map = "SH2_RANGE(0x0607E000, 0x06080000, +0x1E000)\n"},
         "reloc.inc:1: not SH2_RANGE"},
        {"an entry in no range of the map",
         {.map = "SH2_RANGE(img, 0x0607E000, 0x06080000, +0x1E000)\n"},
         "eng_060D2000 entry 0x060D2000 lies in no image range of the map; state a range with delta 0"},
        {"an odd entry",
         {.bodies = "SH2_BODY(eng_0607ECE6, vs::F_0607ECE6, vs::F_0607ED01)\n"
                    "void eng_0607ECE6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {}\n"},
         "SH2_BODY entry vs::F_0607ED01 of eng_0607ECE6 is odd"},
        {"a held body without entries",
         {.bodies =
              "SH2_BODY(eng_0607ECE6)\nvoid eng_0607ECE6(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {}\n"},
         "SH2_BODY(eng_0607ECE6) names no entry"},
        {"an entry that is no named constant",
         {.bodies = "SH2_BODY(eng_0607ECE6, 0x0607ECE6)\n"
                    "void eng_0607ECE6(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {}\n"},
         "SH2_BODY entry '0x0607ECE6' of eng_0607ECE6 is not a named constant F_XXXXXXXX"},
        {"an entry named twice",
         {.bodies = "SH2_BODY(eng_0607ECE6, vs::F_0607ECE6, F_0607ECE6)\n"
                    "void eng_0607ECE6(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {}\n"},
         "SH2_BODY names the entry F_0607ECE6 of eng_0607ECE6 twice"},
        {"a marker away from its body",
         {.bodies =
              "SH2_BODY(eng_0607ECE6, vs::F_0607ECE6)\nvoid eng_0607ECE7(sh2_ctx *c, const sh2_reloc *m, "
              "uint32_t e) {}\n"},
         "SH2_BODY(eng_0607ECE6) stands where no body eng_0607ECE6("},
        {"a held body without its marker",
         {.holds = "SH2_HOLDS(eng_0607ECE6)\nSH2_HOLDS(eng_060D2100)\n"},
         "bodies.inc:2: eng_060D2100 is held but has no SH2_BODY marker beside its definition"},
        {"a body held twice",
         {.holds = "SH2_HOLDS(eng_060D2000)\nSH2_HOLDS(eng_060D2000)\n"},
         "bodies.inc:2: eng_060D2000 is held twice (first at "},
        {"an absent entry the body lacks",
         {.holds = "SH2_HOLDS(eng_060D2000)\nSH2_ABSENT(eng_060D2000, vs::F_060D2002, \"never\")\n"},
         "bodies.inc:2: eng_060D2000 has no entry 0x060D2002"},
        {"an absent entry of a body not held",
         {.holds = "SH2_HOLDS(eng_060D2000)\nSH2_ABSENT(eng_0607ECE6, vs::F_0607ED10, \"never\")\n"},
         "eng_0607ECE6 is listed as absent but not held"},
        {"an entry absent twice",
         {.holds = "SH2_HOLDS(eng_0607ECE6)\nSH2_ABSENT(eng_0607ECE6, vs::F_0607ED10, \"a\")\n"
                   "SH2_ABSENT(eng_0607ECE6, vs::F_0607ED10, \"b\")\n"},
         "eng_0607ECE6 entry vs::F_0607ED10 listed as absent twice"},
        {"every entry absent",
         {.holds = "SH2_HOLDS(eng_060D2000)\nSH2_ABSENT(eng_060D2000, vs::F_060D2000, \"never\")\n"},
         "eng_060D2000 is held but every entry of it is absent"},
        {"an absent entry without a reason",
         {.holds = "SH2_HOLDS(eng_0607ECE6)\nSH2_ABSENT(eng_0607ECE6, vs::F_0607ED10)\n"},
         "bodies.inc:2: not SH2_HOLDS(body) or SH2_ABSENT(body, F_XXXXXXXX, \"why\")"},
        {"a binding written in a source",
         {.own = "SH2_BIND(st031_0609C000, eng_0607ECE6, &st031_reloc, vs::F_0607ED00)\n"},
         "a.cpp:1: SH2_BIND is no marker: list the body with SH2_HOLDS in the module's list"},
        {"a hand row that runs a held body from another entry",
         {.own = "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\n"
                 "SH2_ENTRY void st031_0609CD04(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc, vs::F_0607ED00); "
                 "}\n"},
         "a.cpp:2: st031_0609CD04 runs the held body eng_0607ECE6 from another entry than its own address"},
        {"a hand row that runs a held body through a helper of its file",
         {.own = "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\n"
                 "namespace {\nvoid step(sh2_ctx *c, uint32_t at) { again(c, eng_060D2000, at); }\n"
                 "void run(sh2_ctx *c, uint32_t at) { step(c, at); }\n}  // namespace\n"
                 "SH2_ENTRY void st031_0609B010(sh2_ctx *c) { run(c, vs::F_060D2000); }\n"},
         "a.cpp:6: st031_0609B010 runs the held body eng_060D2000 (through step)"},
        {"a list line in a source",
         {.own = "SH2_ABSENT(eng_0607ECE6, vs::F_0607ED10, \"x\")\n"},
         "a.cpp:1: SH2_ABSENT belongs in the module's map or its list of held bodies"},
    };
    // Two cases turn on where a hand row enters a held body. st031_0609CD04 passes 0x0607ED00,
    // which maps to 0x0609CD00, four bytes before the row. st031_0609B010 reaches eng_060D2000 by
    // way of run and then step, so calls to helpers of the same file are followed; the message
    // names step, the function in which the body's name stands.
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        gen_result r = gen({0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00}, {file("a.cpp", t.s.own)},
                           "--map " + file("reloc.inc", t.s.map) + " --holds " +
                               file("bodies.inc", t.s.holds) + " --body " + file("eng.cpp", t.s.bodies));
        EXPECT_EQ(r.status, 1) << t.name;
        EXPECT_NE(r.err.find(t.message), std::string::npos) << t.name << ": " << r.err;
        unlink((dir + "/funcs.inc").c_str());
    }
}

// A shared function that runs a body from the entry it is given (a variant with a further argument) may
// be a hand row's at the address its entry maps to, never at another; a held body may be a hand row's
// where the module has a copy of a piece of it outside the routine.
TEST_F(GenFuncs, HandRowsEnterABodyAtTheirOwnAddressOnly) {
    shared_files s;
    // eng_variant has no SH2_BODY marker and is not held, yet a row that calls it is still checked
    // by the entry it passes.
    std::string bodies = std::string(s.bodies) +
                         "void eng_variant(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t k) {}\n";
    // 0x0607F000 + 0x1E000 = 0x0609D000, so st031_0609D000 stands at its entry's own address.
    // st031_0609D004 makes the same call through `later` and is four bytes off. st031_0609CCE0
    // runs the carrier from an entry that maps to 0x0609CCE6 and lies below that first entry,
    // unlike the refused 0x0609CD04 of MapAndListRefusals, which lies between the entries at
    // 0x0609CD00 and 0x0609CD10.
    const char *own =
        "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\n"
        "SH2_ENTRY void st031_0609D000(sh2_ctx *c) { eng_variant(c, &st031_reloc, vs::F_0607F000, 8); }\n"
        "namespace {\nvoid later(sh2_ctx *c) { eng_variant(c, &st031_reloc, vs::F_0607F000, 8); }\n}\n"
        "SH2_ENTRY void st031_0609D004(sh2_ctx *c) { later(c); }\n"
        "SH2_ENTRY void st031_0609CCE0(sh2_ctx *c) { eng_0607ECE6(c, &st031_reloc, vs::F_0607ECE6); }\n";
    gen_result r =
        gen({0x0609B000, 0x0609B4BE, 0x0609CCE6, 0x0609CD00, 0x0609D000, 0x0609D004}, {file("a.cpp", own)},
            "--map " + file("reloc.inc", s.map) + " --holds " + file("bodies.inc", s.holds) + " --body " +
                file("eng.cpp", bodies));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.err.find("a.cpp:6: st031_0609D004 runs the body of eng_variant (through later) from another entry"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("st031_0609D000"), std::string::npos)
        << "the row at its entry's own address: " << r.err;
    // 0x0609CCE0 is also missing from the row list above, and an unlisted row is reported by its
    // name. Finding nothing here therefore means that the check of hand rows refuses the sources
    // before the rows are compared with the list.
    EXPECT_EQ(r.err.find("st031_0609CCE0"), std::string::npos)
        << "a copy of the held routine's head elsewhere than the routine: " << r.err;
}

// With the folders of plain functions given, an alias row names one of their routines or one of the
// module's own; a generated entry of another module (defined in no source) or another module's routine
// outside those folders is refused, naming the row.
TEST_F(GenFuncs, AliasRowsNamePlainFunctionsOnly) {
    std::string plain = dir + "/common";
    ASSERT_EQ(mkdir(plain.c_str(), 0755), 0);
    // The first line has vs_06092A9C in a comment only, so the alias to it further down must be
    // refused. The other two are real definitions, one plain and one behind SH2_ENTRY, and either
    // may be the target of an alias.
    file("common/leaf.cpp", "// void vs_06092A9C(sh2_ctx *c) { RTS(c); } in a comment defines nothing\n"
                            "void st013_0609AA4C(sh2_ctx *c) {\n    RTS(c);\n}\n"
                            "SH2_ENTRY void m_0krnl_06009764(sh2_ctx *c) { RTS(c); }\n");
    std::string opts = "--plain " + plain;
    // The last alias names st031_0609B4BE, which is defined in a.cpp itself and not under --plain,
    // so the module's own functions are accepted as targets as well.
    gen_result r =
        gen({0x0609B4BE, 0x0609F520, 0x0609F530, 0x0609F540},
            {file("a.cpp", "SH2_SAME(0x0609F520, st013_0609AA4C)\nSH2_SAME(0x0609F530, m_0krnl_06009764)\n"
                           "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\n"
                           "SH2_SAME(0x0609F540, st031_0609B4BE)\n")},
            opts);
    EXPECT_EQ(r.status, 0) << r.err;
    // None of the three targets is defined in common/leaf.cpp or in b.cpp. The blank lines ahead
    // of the second marker move it to b.cpp:3, which shows that the reported position is really
    // counted.
    struct {
        const char *name, *row, *message;
    } cases[] = {
        {"a generated entry of another module", "SH2_SAME(0x0609F550, vs_06092A9C)\n",
         "b.cpp:1: SH2_SAME(0x0609F550, vs_06092A9C) names no plain function of guest/common, the kernel or "
         "GAME.BIN"},
        {"a routine of another module's folder", "\n\nSH2_SAME(0x0609F550, st041_0609B552)\n",
         "b.cpp:3: SH2_SAME(0x0609F550, st041_0609B552) names no plain function"},
        {"an entry GAME.BIN's generator makes from a held body", "SH2_SAME(0x0609F550, game_06080236)\n",
         "b.cpp:1: SH2_SAME(0x0609F550, game_06080236) names no plain function"},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        // The list holds exactly the alias's address, so the refusal cannot come from the
        // comparison of rows.
        r = gen({0x0609F550}, {file("b.cpp", t.row)}, opts);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(t.message), std::string::npos) << r.err;
        unlink((dir + "/funcs.inc").c_str());
    }
}

// A shared body of st031 (canonical addresses): every address of the image or the variables goes
// through the map; kernel addresses, small numbers and the entry selector stay as they are.
const char *kBody = "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {\n"
                    "    if (entry == st031::F_0609A010) goto back;\n"
                    "    c->r[0] = rd32(bss(m, 0x060A1D58)) + 0x10;\n"
                    "    GCALL(c, img(m, st031::F_0609B000), img(m, 0x0609A00Au));\n"
                    "    GCALL(c, k0::F_0601B6A0, img(m, 0x0609A00Cu));\n"
                    "back:\n"
                    "    c->r[1] = img(m, 0x0609A020) + 0x06004000;\n"
                    "    RTS(c);\n"
                    "}\n";

TEST_F(GenFuncs, ASharedBodyWithEveryAddressMappedPasses) {
    // An empty row list fits a source without markers; the addresses in its functions are checked
    // all the same. In kBody 0x060A1D58 is a variable and goes through bss(), while 0x0609B000 and
    // 0x0609A020 are in the image and go through img(). 0x0601B6A0 and 0x06004000 lie below
    // 0x06098000 and stay bare. F_0609A010 is inside the image but is compared with `entry`, so it
    // needs no map.
    gen_result r = gen({}, {file("a.cpp", kBody)});
    EXPECT_EQ(r.status, 0) << r.err;
}

// Named data constants of a header's namespace and of the unit itself count as addresses: mapped when
// they head the wrapped address (a record's field, a table's entry) or when a call that hands on the map
// takes them whole; a header's inline body is checked too.
const char *kNamed =
    "#pragma once\nnamespace st031 {\nconstexpr uint32_t CAMERA = 0x060A1D58u;  // camera record\n"
    "constexpr uint32_t TABLE = 0x0609A100u, SMALL = 0x100u;\n}  // namespace st031\n";

TEST_F(GenFuncs, NamedConstantsThroughTheMapPass) {
    // CAMERA and OWN head a sum inside the wrapper, which is allowed for a named constant; a
    // literal in the same place, 0x0609A020 + 4, is refused in the next test. SMALL is 0x100,
    // outside both ranges, and stays bare. TABLE goes to param_block unwrapped because the call
    // hands on `m` as well; without `m` the same call is refused.
    gen_result r =
        gen({}, {file("a.h", kNamed),
                 file("a.cpp", "namespace {\nconstexpr uint32_t OWN = 0x0609A200u;\n}\n"
                               "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {\n"
                               "    c->r[0] = rd32(bss(m, st031::CAMERA + cam::X));\n"
                               "    c->r[1] = img(m, st031::TABLE) + st031::SMALL;\n"
                               "    param_block(c, m, st031::TABLE, img(m, OWN + 4 * c->r[0]));\n"
                               "}\n")});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(GenFuncs, Refusals) {
    struct {
        const char *name;
        // Name and text of each source, written and passed in this order; a header is passed like
        // any other source. A pair of empty strings stands for a source that does not exist.
        std::vector<std::pair<const char *, const char *>> files;
        const char *message;
    } cases[] = {
        {"duplicate entry across files",
         {{"a.cpp", kGood}, {"b.cpp", "SH2_ENTRY void st031_0609B4CE(sh2_ctx *c) {}\n"}},
         "duplicate row for 0x0609B4CE"},
        {"alias on an entry's address",
         {{"a.cpp", kGood}, {"b.cpp", "SH2_SAME(0x0609B4BE, vs_0606A50A)\n"}},
         "duplicate row for 0x0609B4BE"},
        {"lower-case hex digits",
         {{"a.cpp", "SH2_ENTRY void st031_0609b4ce(sh2_ctx *c) {}\n"}},
         "is not st031_ plus eight upper-case hex digits"},
        {"another module's name",
         {{"a.cpp", "SH2_ENTRY void st032_0609B4CE(sh2_ctx *c) {}\n"}},
         "is not st031_ plus eight upper-case hex digits"},
        {"malformed alias", {{"a.cpp", "SH2_SAME(st013_0609AA4C)\n"}}, "malformed SH2_SAME marker"},
        {"odd address",
         {{"a.cpp", "SH2_ENTRY void st031_0609B4CF(sh2_ctx *c) {}\n"}},
         "is not a code address"},
        {"missing source", {{"", ""}}, "cannot read"},
        {"constant naming another address",
         {{"a.h", "constexpr uint32_t F_0609A010 = 0x0609A012u;\n"}, {"a.cpp", kBody}},
         "a.h:1: F_0609A010 holds 0x0609A012, another address"},
        {"image literal not mapped",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    c->r[1] = 0x0609A020;\n}\n"}},
         "a.cpp:2: 0x0609A020 in eng_0609A000 lies in the module's image and is not wrapped in img(m, ...)"},
        {"call target constant not mapped",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    GCALL(c, st031::F_0609B000, img(m, 0x0609A00A));\n}\n"}},
         "st031::F_0609B000 in eng_0609A000 lies in the module's image and is not wrapped in img(m, ...)"},
        {"variable not mapped",
         {{"a.cpp", "static void helper(sh2_ctx *c, const sh2_reloc *m) {\n"
                    "    wr32(0x060A1D58u, 0);\n}\n"}},
         "0x060A1D58u in helper lies in the module's variables and is not wrapped in bss(m, ...)"},
        {"variable through the image map",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    wr32(img(m, 0x060A1D58), 0);\n}\n"}},
         "lies in the module's variables but is wrapped in img(); use bss(m, ...)"},
        {"named variable not mapped",
         {{"a.h", kNamed},
          {"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    c->r[0] = rd32(st031::CAMERA + 8);\n}\n"}},
         "a.cpp:2: st031::CAMERA in eng_0609A000 lies in the module's variables and is not wrapped in bss(m, "
         "...)"},
        {"named variable through the image map",
         {{"a.h", kNamed},
          {"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    wr32(img(m, st031::CAMERA + 8), 0);\n}\n"}},
         "st031::CAMERA in eng_0609A000 lies in the module's variables but is wrapped in img(); use bss(m, "
         "...)"},
        {"the unit's own named image address",
         {{"a.cpp", "constexpr uint32_t TABLE = 0x0609A100u;\n"
                    "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    c->r[1] = rd32(TABLE + 4 * c->r[0]);\n}\n"}},
         "a.cpp:3: TABLE in eng_0609A000 lies in the module's image and is not wrapped in img(m, ...)"},
        {"named address handed on without the map",
         {{"a.h", kNamed},
          {"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    param_block(c, st031::TABLE);\n}\n"}},
         "a.cpp:2: st031::TABLE in eng_0609A000 lies in the module's image and is not wrapped in img(m, "
         "...)"},
        {"named address of a header the source includes",
         {{"guest/st031/st031.h", kNamed},
          {"guest/common/a.cpp", "#include \"guest/st031/st031.h\"\n"
                                 "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                                 "    c->r[0] = rd32(st031::CAMERA + 8);\n}\n"}},
         "a.cpp:3: st031::CAMERA in eng_0609A000 lies in the module's variables and is not wrapped in bss(m, "
         "...)"},
        {"an inline body of a header",
         {{"a.h", "inline void helper(sh2_ctx *c, const sh2_reloc *m) {\n    wr32(0x060A1D58u, 0);\n}\n"}},
         "a.h:2: 0x060A1D58u in helper lies in the module's variables and is not wrapped in bss(m, ...)"},
        {"image address in an expression inside img",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    c->r[1] = img(m, 0x0609A020 + 4);\n}\n"}},
         "0x0609A020 in eng_0609A000 lies in the module's image and is not wrapped in img(m, ...)"},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        std::vector<std::string> srcs;
        // `*n` is the first character of the name. An empty name gives the path of absent.cpp,
        // which no case writes, to provoke "cannot read".
        for (auto &[n, text] : t.files) srcs.push_back(*n ? file(n, text) : dir + "/absent.cpp");
        gen_result r = gen({}, srcs);  // each case fails before the rows are compared
        EXPECT_EQ(r.status, 1) << t.name;
        EXPECT_NE(r.err.find(t.message), std::string::npos) << t.name << ": " << r.err;
        // A Python script that dies on an uncaught exception also exits with 1, so the tag is what
        // shows that the generator refused the input itself.
        EXPECT_NE(r.err.find("[gen_funcs] "), std::string::npos) << t.name;
        unlink((dir + "/funcs.inc").c_str());
    }
}

// The row list states the table: each listed address without a row and each row not listed is one
// line, at the list's line or the marker's; a list out of its form is refused before any comparison.
TEST_F(GenFuncs, RowListMustMatchTheRows) {
    // `messages` is the complete list of faults for a case: its size is compared with the number
    // of tagged lines in stderr, so one report too many fails as surely as a missing one.
    struct {
        const char *name, *list;
        std::vector<const char *> messages;
    } cases[] = {
        {"a listed address without a row",
         "0609B4BE\n0609B4CE\n0609D000\n0609F520\n",
         {"rows.txt:3: 0x0609D000 is listed but no marker or held body gives it a row"}},
        {"a row not listed",
         "0609B4BE\n0609F520\n",
         {"a.cpp:1: row 0x0609B4CE (st031_0609B4CE) is not listed in "}},
        {"an alias row not listed",
         "0609B4BE\n0609B4CE\n",
         {"a.cpp:3: row 0x0609F520 (st013_0609AA4C) is not listed in "}},
        {"one line for each fault",
         "0609B000\n0609B4BE\n0609F520\n0609F600\n",
         {"rows.txt:1: 0x0609B000 is listed but", "rows.txt:4: 0x0609F600 is listed but",
          "row 0x0609B4CE (st031_0609B4CE) is not listed"}},
        {"an empty list", "", {"row 0x0609B4BE", "row 0x0609B4CE", "row 0x0609F520"}},
        {"out of order",
         "0609B4CE\n0609B4BE\n0609F520\n",
         {"rows.txt:2: 0x0609B4BE is listed after 0x0609B4CE; the list is ascending"}},
        {"listed twice",
         "0609B4BE\n0609B4CE\n0609B4CE\n0609F520\n",
         {"rows.txt:3: 0x0609B4CE is listed twice (first at "}},
        {"lower-case digits", "0609b4be\n0609B4CE\n0609F520\n", {"rows.txt:1: not an address of eight"}},
        {"a prefixed address", "0x0609B4BE\n0609B4CE\n0609F520\n", {"rows.txt:1: not an address of eight"}},
        {"a short address", "609B4BE\n0609B4CE\n0609F520\n", {"rows.txt:1: not an address of eight"}},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        gen_result r = gen_list(t.list, {file("a.cpp", kGood)});
        EXPECT_EQ(r.status, 1);
        size_t lines = 0;
        for (size_t p = r.err.find("[gen_funcs] "); p != std::string::npos;
             p = r.err.find("[gen_funcs] ", p + 1))
            ++lines;
        EXPECT_EQ(lines, t.messages.size()) << r.err;
        for (const char *m : t.messages) EXPECT_NE(r.err.find(m), std::string::npos) << m << "\n" << r.err;
        // Every case here is refused, so no unlink is needed between them: funcs.inc should not
        // exist at any point of the loop.
        EXPECT_EQ(slurp(dir + "/funcs.inc"), "") << "no table is written";
    }

    // Comments and blank lines are no rows; a list that names every row passes.
    gen_result r =
        gen_list("# st031\n\n0609B4BE\n  0609B4CE\n# the alias\n0609F520\n", {file("a.cpp", kGood)});
    EXPECT_EQ(r.status, 0) << r.err;
    // A missing list is refused.
    std::string cmd = std::string(BV_PYTHON) + " " BV_GEN_FUNCS " --module st031 --rows " + dir +
                      "/none.txt --out " + dir + "/funcs2.inc " + file("a.cpp", kGood) + " 2>" + dir +
                      "/err2.txt";
    EXPECT_NE(system(cmd.c_str()), 0);
    EXPECT_NE(slurp(dir + "/err2.txt").find("none.txt: cannot read"), std::string::npos);
    // Without a list the sources may give no row.
    cmd = std::string(BV_PYTHON) + " " BV_GEN_FUNCS " --module st031 --out " + dir + "/funcs3.inc " +
          file("a.cpp", kGood) + " 2>" + dir + "/err3.txt";
    EXPECT_NE(system(cmd.c_str()), 0);
    EXPECT_NE(
        slurp(dir + "/err3.txt").find("row 0x0609B4BE (st031_0609B4BE) is not listed in the row list (none"),
        std::string::npos)
        << slurp(dir + "/err3.txt");
}

// A held body's generated entries are rows like the markers': the list names them too, and an entry
// whose address it leaves out is absent: no entry function, no row, an absent row in the bindings.
TEST_F(GenFuncs, RowListNamesTheHeldBodiesEntries) {
    shared_files s;
    // With 0x0609CD00 and 0x0609CD10 both unlisted the carrier keeps one entry of three, which is
    // enough for it to be held. The count of 3 is the leaf, the module's own row and that entry.
    gen_result r = gen({0x0609B000, 0x0609B4BE, 0x0609CCE6}, {file("a.cpp", s.own)},
                       "--map " + file("reloc.inc", s.map) + " --holds " + file("bodies.inc", s.holds) +
                           " --body " + file("eng.cpp", s.bodies));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("    {0x00000000u, 0x0607ED00u, \"st031 lists no row at 0x0609CD00\", eng_0607ECE6, "
                         "\"eng_0607ECE6\", &st031_reloc, \"st031_reloc\"},"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("st031_0609CD00"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("const int st031_func_count = 3;"), std::string::npos) << r.out;
}

// A body of the module's own with its inner entries stated beside it: each entry a row and an entry
// function that runs the body from that address; the head falls to the selector's other values.
const char *kInner = "SH2_INNER(st031_walk, st031::F_0609B000, 0x0609B010u, st031::F_0609B020)\n"
                     "void st031_walk(sh2_ctx *c, uint32_t entry) {\n"
                     "    switch (entry) {\n"
                     "    case 0x0609B010u: goto step;\n"
                     "    default: break;\n"
                     "    }\n"
                     "    if (entry == st031::F_0609B020) goto tail;\n"
                     "step:\n"
                     "tail:\n"
                     "    RTS(c);\n"
                     "}\n";

TEST_F(GenFuncs, InnerEntriesAreRowsOfTheModulesOwnBody) {
    // kInner reaches its entries in three ways: 0x0609B000 is the head and has no branch of its
    // own, 0x0609B010 is a case with a literal, and 0x0609B020 a comparison with a named constant.
    // The six rows are these and the three of kGood.
    gen_result r = gen({0x0609B000, 0x0609B010, 0x0609B020, 0x0609B4BE, 0x0609B4CE, 0x0609F520},
                       {file("a.cpp", kGood), file("b.cpp", kInner)});
    ASSERT_EQ(r.status, 0) << r.err;
    // Unlike a shared body, this one takes no map: the entry function passes just the module's own
    // address as the selector, and the list of bindings stays empty.
    for (const char *want : {
             "void st031_0609B000(sh2_ctx *);",
             "    {0x0609B000u, 0, st031_0609B000},\n    {0x0609B010u, 0, st031_0609B010},\n"
             "    {0x0609B020u, 0, st031_0609B020},\n    {0x0609B4BEu, 0, st031_0609B4BE},",
             "const int st031_func_count = 6;", "void st031_walk(sh2_ctx *, uint32_t);",
             "void st031_0609B000(sh2_ctx *c) { st031_walk(c, 0x0609B000u); }",
             "void st031_0609B010(sh2_ctx *c) { st031_walk(c, 0x0609B010u); }",
             "void st031_0609B020(sh2_ctx *c) { st031_walk(c, 0x0609B020u); }",
             "const sh2_binding st031_bindings[] = {\n    {0, 0, nullptr",  // no map, no bindings
         })
        EXPECT_NE(r.out.find(want), std::string::npos) << want << "\n" << r.out;

    // The body may name its entries through names the file gives them (an enumeration of the entries).
    const char *named = "enum walk_from : uint32_t { W_STEP = 0x0609B010u, W_TAIL = 0x0609B020u };\n"
                        "SH2_INNER(st031_walk, 0x0609B000u, 0x0609B010u, 0x0609B020u)\n"
                        "void st031_walk(sh2_ctx *c, uint32_t from) {\n"
                        "    if (from == W_TAIL) RTS(c);\n"
                        "    switch (from) {\n    case W_STEP: break;\n    }\n}\n";
    // W_STEP and W_TAIL have to be resolved to their values, and the selector is called `from`
    // here, so the check must go by the parameter's name in the definition and not by the word
    // `entry`.
    r = gen({0x0609B000, 0x0609B010, 0x0609B020, 0x0609B4BE, 0x0609B4CE, 0x0609F520},
            {file("a.cpp", kGood), file("b.cpp", named)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("void st031_0609B010(sh2_ctx *c) { st031_walk(c, 0x0609B010u); }"),
              std::string::npos);

    // The generated rows are compared with the row list like every other.
    r = gen({0x0609B000, 0x0609B010, 0x0609B4BE, 0x0609B4CE, 0x0609F520},
            {file("a.cpp", kGood), file("b.cpp", kInner)});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("b.cpp:1: row 0x0609B020 (st031_0609B020) is not listed in "), std::string::npos)
        << r.err;
}

// Inner-entry markers that break one rule each, beside the module's entries of kGood, and the fault.
TEST_F(GenFuncs, InnerEntryRefusals) {
    // The body that many cases put under their marker. It dispatches 0x0609B010 and 0x0609B012, so
    // 0x0609B014 is left without a branch, while the head 0x0609B000 needs none. The text is four
    // lines long: with a marker above it, a second marker comes at b.cpp:6, the position two of
    // the messages expect.
    const std::string def = "void st031_walk(sh2_ctx *c, uint32_t entry) {\n"
                            "    if (entry == 0x0609B010u) RTS(c);\n"
                            "    if (0x0609B012u == entry) RTS(c);\n"
                            "}\n";
    // In the second case W_STEP holds 0x0609B012, so the comparison with it does not serve the
    // entry 0x0609B014. In the third the address is merely an argument of GCALL, which is no
    // branch on the selector. Two later cases claim addresses that kGood has already, 0x0609B4BE
    // as an entry and 0x0609F520 as an alias.
    struct {
        const char *name;
        std::string text;
        const char *message;
    } cases[] = {
        {"an entry the body does not dispatch",
         "SH2_INNER(st031_walk, 0x0609B000u, 0x0609B010u, 0x0609B014u)\n" + def,
         "b.cpp:1: st031_walk does not dispatch its entry 0x0609B014 (no case or comparison with entry names "
         "it)"},
        {"an entry whose name holds another address",
         "enum walk_from : uint32_t { W_STEP = 0x0609B012u };\nSH2_INNER(st031_walk, 0x0609B000u, "
         "0x0609B014u)\n"
         "void st031_walk(sh2_ctx *c, uint32_t from) {\n    if (from == W_STEP) RTS(c);\n}\n",
         "st031_walk does not dispatch its entry 0x0609B014 (no case or comparison with from names it)"},
        {"an entry named only in a call, not dispatched",
         "SH2_INNER(st031_walk, 0x0609B000u, 0x0609B010u)\n"
         "void st031_walk(sh2_ctx *c, uint32_t entry) {\n    GCALL(c, 0x06001000u, 0x0609B010u);\n}\n",
         "st031_walk does not dispatch its entry 0x0609B010"},
        {"an entry twice in one marker",
         "SH2_INNER(st031_walk, 0x0609B000u, 0x0609B010u, st031::F_0609B010)\n" + def,
         "b.cpp:1: SH2_INNER names the entry st031::F_0609B010 of st031_walk twice"},
        {"an entry twice over two markers",
         "SH2_INNER(st031_walk, 0x0609B000u, 0x0609B010u)\n" + def +
             "SH2_INNER(st031_run, 0x0609B010u)\nvoid st031_run(sh2_ctx *c, uint32_t e) {}\n",
         "b.cpp:6: st031_run entry 0x0609B010 is already a row (st031_0609B010 at "},
        {"one body name in two markers",
         "SH2_INNER(st031_walk, 0x0609B000u, 0x0609B010u)\n" + def +
             "SH2_INNER(st031_walk, 0x0609B020u)\nvoid st031_walk(sh2_ctx *c, uint32_t e) {}\n",
         "b.cpp:6: second SH2_INNER for st031_walk (first at "},
        {"an entry that is already an SH2_ENTRY",
         "SH2_INNER(st031_walk, 0x0609B4BEu)\nvoid st031_walk(sh2_ctx *c, uint32_t e) {}\n",
         "b.cpp:1: st031_walk entry 0x0609B4BE is already a row (st031_0609B4BE at "},
        {"an entry that is already an alias row",
         "SH2_INNER(st031_walk, 0x0609F520u)\nvoid st031_walk(sh2_ctx *c, uint32_t e) {}\n",
         "entry 0x0609F520 is already a row (st013_0609AA4C at "},
        {"an odd entry", "SH2_INNER(st031_walk, 0x0609B001u)\n" + def,
         "SH2_INNER entry 0x0609B001u of st031_walk is not a code address"},
        {"a short literal", "SH2_INNER(st031_walk, 0x609B000u)\n" + def,
         "SH2_INNER entry '0x609B000u' of st031_walk is neither a named constant F_XXXXXXXX nor an "
         "eight-digit "
         "hex literal"},
        {"a malformed marker", "SH2_INNER(0x0609B000u, st031_walk)\n" + def,
         "b.cpp:1: malformed SH2_INNER marker"},
        {"a marker without entries", "SH2_INNER(st031_walk)\n" + def, "SH2_INNER(st031_walk) names no entry"},
        {"a marker away from its body",
         "SH2_INNER(st031_walk, 0x0609B000u)\nvoid st031_run(sh2_ctx *c, uint32_t entry) {}\n",
         "SH2_INNER(st031_walk) stands where no body void st031_walk(sh2_ctx *, uint32_t entry) is defined"},
        {"a held body's form",
         "SH2_INNER(st031_walk, 0x0609B000u)\nvoid st031_walk(sh2_ctx *c, const sh2_reloc *m, uint32_t e) "
         "{}\n",
         "stands where no body void st031_walk(sh2_ctx *, uint32_t entry) is defined"},
        {"a static body", "SH2_INNER(st031_walk, 0x0609B000u)\nstatic " + def,
         "SH2_INNER body st031_walk has internal linkage"},
        {"a body in an unnamed namespace", "namespace {\nSH2_INNER(st031_walk, 0x0609B000u)\n" + def + "}\n",
         "SH2_INNER body st031_walk has internal linkage"},
        {"a body without the module's name",
         "SH2_INNER(walk, 0x0609B000u)\nvoid walk(sh2_ctx *c, uint32_t e) {}\n",
         "SH2_INNER body walk is not named st031_ plus a word"},
        {"a body named like an entry",
         "SH2_INNER(st031_0609B000, 0x0609B000u)\nvoid st031_0609B000(sh2_ctx *c, uint32_t e) {}\n",
         "SH2_INNER body st031_0609B000 is not named st031_ plus a word (not an address)"},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        gen_result r = gen({0x0609B000, 0x0609B010, 0x0609B4BE, 0x0609B4CE, 0x0609F520},
                           {file("a.cpp", kGood), file("b.cpp", t.text)});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(t.message), std::string::npos) << r.err;
        EXPECT_EQ(slurp(dir + "/funcs.inc"), "") << "no table is written";
        // Each case expects that there is no table, so a file written by one that wrongly passed
        // must not make the following cases fail too.
        unlink((dir + "/funcs.inc").c_str());
    }
}

}  // namespace
