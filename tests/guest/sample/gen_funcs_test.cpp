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
    gen_result gen(int rows, const std::vector<std::string> &srcs) {
        std::string out = dir + "/funcs.inc", err = dir + "/err.txt";
        std::string cmd = std::string(BV_PYTHON) + " " BV_GEN_FUNCS " --module st031 --rows " + std::to_string(rows) +
                          " --out " + out;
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
    "SH2_BIND(st031_0609C000, eng_0607ECE6, &st031_reloc, 2)\n"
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
         {{"a.cpp", kGood}, {"b.cpp", "SH2_ENTRY void st031_0609B4CE(sh2_ctx *c) {}\n"}}, 5, "duplicate row for 0x0609B4CE"},
        {"alias on an entry's address", {{"a.cpp", kGood}, {"b.cpp", "SH2_SAME(0x0609B4BE, vs_0606A50A)\n"}}, 5,
         "duplicate row for 0x0609B4BE"},
        {"lower-case hex digits", {{"a.cpp", "SH2_ENTRY void st031_0609b4ce(sh2_ctx *c) {}\n"}}, 1,
         "is not st031_ plus eight upper-case hex digits"},
        {"another module's name", {{"a.cpp", "SH2_ENTRY void st032_0609B4CE(sh2_ctx *c) {}\n"}}, 1,
         "is not st031_ plus eight upper-case hex digits"},
        {"malformed alias", {{"a.cpp", "SH2_SAME(st013_0609AA4C)\n"}}, 0, "malformed SH2_SAME marker"},
        {"odd address", {{"a.cpp", "SH2_ENTRY void st031_0609B4CF(sh2_ctx *c) {}\n"}}, 1, "is not a code address"},
        {"missing source", {{"", ""}}, 0, "cannot read"},
    };
    for (auto &t : cases) {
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
