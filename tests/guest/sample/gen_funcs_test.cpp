// The function-table generator: its output and each way it refuses a module's sources.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct gen_result {
    int status;
    std::string err, out;
};

class GenFuncs : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gen_funcs_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { (void)!system(("rm -rf '" + dir + "'").c_str()); }
    std::string file(const std::string &name, const std::string &text) {
        std::string p = dir + "/" + name;
        std::ofstream(p) << text;
        return p;
    }
    // The module st031 with its image at 0x06098000..0x060A0000 and its variables up to 0x060A8000.
    gen_result gen(int rows, const std::vector<std::string> &srcs) {
        std::string out = dir + "/funcs.inc", err = dir + "/err.txt";
        std::string cmd = std::string(BV_PYTHON) + " " BV_GEN_FUNCS " --module st031 --rows " +
                          std::to_string(rows) + " --out " + out +
                          " --image 06098000:060A0000 --vars 060A0000:060A8000";
        for (const std::string &s : srcs) cmd += " " + s;
        cmd += " 2>" + err;
        int st = system(cmd.c_str());
        gen_result r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(err), slurp(out)};
        return r;
    }
    static std::string slurp(const std::string &p) {
        std::ifstream f(p);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::string dir;
};

const char *kGood =
    "SH2_ENTRY void st031_0609B4CE(sh2_ctx *c) { RTS(c); }\n"
    "SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) { RTS(c); }\n"
    "SH2_SAME(0x0609F520, st013_0609AA4C)\n"
    "SH2_BIND(st031_0609C000, eng_0607ECE6, &st031_reloc, vs::F_0607ED00)\n"
    "SH2_ABSENT(eng_0607ECE6, &st031_reloc, vs::F_0607ED10, \"the stage never enters (here)\")\n"
    "// SH2_ENTRY void st031_0609D000(sh2_ctx *c)\n"
    "/* SH2_SAME(0x0609E000, x) */\n"
    "static const char *s = \"SH2_ENTRY void st031_0609E002(\";\n";

TEST_F(GenFuncs, RowsSortedWithTheEndRow) {
    gen_result r = gen(4, {file("a.cpp", kGood)});
    ASSERT_EQ(r.status, 0) << r.err;
    size_t p1 = r.out.find("{0x0609B4BEu, 0, st031_0609B4BE},");
    size_t p2 = r.out.find("{0x0609B4CEu, 0, st031_0609B4CE},");
    size_t p3 = r.out.find("{0x0609C000u, 0, st031_0609C000},");
    size_t p4 = r.out.find("{0x0609F520u, 0, st013_0609AA4C},");
    size_t p5 = r.out.find("{0, 0, nullptr},");
    ASSERT_NE(p1, std::string::npos) << r.out;
    EXPECT_TRUE(p1 < p2 && p2 < p3 && p3 < p4 && p4 < p5) << r.out;
    EXPECT_NE(r.out.find("void st013_0609AA4C(sh2_ctx *);"), std::string::npos);
    EXPECT_NE(r.out.find("const int st031_func_count = 4;"), std::string::npos);
    EXPECT_EQ(r.out.find("0609D000"), std::string::npos) << "commented-out markers are no rows";
    EXPECT_EQ(r.out.find("0609E00"), std::string::npos) << "markers in strings are no rows";
    EXPECT_NE(
        r.out.find(
            "{0x0609C000u, 0x0607ED00u, \"st031_0609C000\", eng_0607ECE6, \"eng_0607ECE6\", &st031_reloc, "
            "\"st031_reloc\"},"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("{0x00000000u, 0x0607ED10u, \"the stage never enters (here)\", eng_0607ECE6,"),
              std::string::npos)
        << "an absent entry is a row with address 0 and its reason";
    EXPECT_NE(r.out.find("void eng_0607ECE6(sh2_ctx *, const sh2_reloc *, uint32_t);"), std::string::npos);
    EXPECT_NE(r.out.find("extern const sh2_reloc st031_reloc;"), std::string::npos);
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
    gen_result r = gen(0, {file("a.cpp", kBody)});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(GenFuncs, Refusals) {
    struct {
        const char *name;
        std::vector<std::pair<const char *, const char *>> files;
        int rows;
        const char *message;
    } cases[] = {
        {"row count differs from the stated count", {{"a.cpp", kGood}}, 5, "4 rows in the sources, 5 stated"},
        {"duplicate entry across files",
         {{"a.cpp", kGood}, {"b.cpp", "SH2_ENTRY void st031_0609B4CE(sh2_ctx *c) {}\n"}},
         5,
         "duplicate row for 0x0609B4CE"},
        {"alias on an entry's address",
         {{"a.cpp", kGood}, {"b.cpp", "SH2_SAME(0x0609B4BE, vs_0606A50A)\n"}},
         5,
         "duplicate row for 0x0609B4BE"},
        {"lower-case hex digits",
         {{"a.cpp", "SH2_ENTRY void st031_0609b4ce(sh2_ctx *c) {}\n"}},
         1,
         "is not st031_ plus eight upper-case hex digits"},
        {"another module's name",
         {{"a.cpp", "SH2_ENTRY void st032_0609B4CE(sh2_ctx *c) {}\n"}},
         1,
         "is not st031_ plus eight upper-case hex digits"},
        {"malformed alias", {{"a.cpp", "SH2_SAME(st013_0609AA4C)\n"}}, 0, "malformed SH2_SAME marker"},
        {"odd address",
         {{"a.cpp", "SH2_ENTRY void st031_0609B4CF(sh2_ctx *c) {}\n"}},
         1,
         "is not a code address"},
        {"missing source", {{"", ""}}, 0, "cannot read"},
        {"bind entry as a bare selector",
         {{"a.cpp", "SH2_BIND(st031_0609C000, eng_0607ECE6, &st031_reloc, 1)\n"}},
         1,
         "entry '1' is not a named constant F_XXXXXXXX"},
        {"bind entry as a hex literal",
         {{"a.cpp", "SH2_BIND(st031_0609C000, eng_0607ECE6, &st031_reloc, 0x0607ED00)\n"}},
         1,
         "is not a named constant F_XXXXXXXX"},
        {"bind map by value",
         {{"a.cpp", "SH2_BIND(st031_0609C000, eng_0607ECE6, st031_reloc, vs::F_0607ED00)\n"}},
         1,
         "map 'st031_reloc' is not &name of a map"},
        {"bind without a map",
         {{"a.cpp", "SH2_BIND(st031_0609C000, eng_0607ECE6, , vs::F_0607ED00)\n"}},
         1,
         "map '' is not &name of a map"},
        {"absent entry without a reason",
         {{"a.cpp", "SH2_ABSENT(eng_0607ECE6, &st031_reloc, vs::F_0607ED10, none)\n"}},
         0,
         "SH2_ABSENT needs its reason as a string"},
        {"constant naming another address",
         {{"a.h", "constexpr uint32_t F_0609A010 = 0x0609A012u;\n"}, {"a.cpp", kBody}},
         0,
         "a.h:1: F_0609A010 holds 0x0609A012, another address"},
        {"image literal not mapped",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    c->r[1] = 0x0609A020;\n}\n"}},
         0,
         "a.cpp:2: 0x0609A020 in eng_0609A000 lies in the module's image and is not wrapped in img(m, ...)"},
        {"call target constant not mapped",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    GCALL(c, st031::F_0609B000, img(m, 0x0609A00A));\n}\n"}},
         0,
         "st031::F_0609B000 in eng_0609A000 lies in the module's image and is not wrapped in img(m, ...)"},
        {"variable not mapped",
         {{"a.cpp", "static void helper(sh2_ctx *c, const sh2_reloc *m) {\n"
                    "    wr32(0x060A1D58u, 0);\n}\n"}},
         0,
         "0x060A1D58u in helper lies in the module's variables and is not wrapped in bss(m, ...)"},
        {"variable through the image map",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    wr32(img(m, 0x060A1D58), 0);\n}\n"}},
         0,
         "lies in the module's variables but is wrapped in img(); use bss(m, ...)"},
        {"image address in an expression inside img",
         {{"a.cpp", "void eng_0609A000(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {\n"
                    "    c->r[1] = img(m, 0x0609A020 + 4);\n}\n"}},
         0,
         "0x0609A020 in eng_0609A000 lies in the module's image and is not wrapped in img(m, ...)"},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        std::vector<std::string> srcs;
        for (auto &[n, text] : t.files) srcs.push_back(*n ? file(n, text) : dir + "/absent.cpp");
        gen_result r = gen(t.rows, srcs);
        EXPECT_EQ(r.status, 1) << t.name;
        EXPECT_NE(r.err.find(t.message), std::string::npos) << t.name << ": " << r.err;
        EXPECT_NE(r.err.find("[gen_funcs] "), std::string::npos) << t.name;
        unlink((dir + "/funcs.inc").c_str());
    }
}

}  // namespace
