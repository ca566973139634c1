// Language files: the JSON reader, the entry index and table stats, and the install's search.
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "common/in_time.h"
#include "ft_fixture.h"
#include "hd/bvpack.h"
#include "hd/pack_writer.h"
#include "machine/hle_save.h"
#include "runtime/sh2.h"

namespace {

std::string text_of(int slot, const char *key) {
    text_entry *e = ft_lookup(slot, key);
    return e ? e->text : "<none>";
}

// A fresh ft_env per row keeps an entry of one row from satisfying the next. Loaded is 1 as soon
// as one entry was stored, even when an error follows. In the row that reports byte 29, offsets
// count from 0: "C:1" fills bytes 23 to 27, a space is 28, and the quote at 29 stands where a
// colon was due.
TEST(LangFile, ReaderTable) {
    struct row {
        const char *name;
        std::string json;
        int loaded;
        const char *key, *want;  // an entry to look up ("<none>" = absent)
        const char *message;     // a line the reader must print (or "")
    } rows[] = {
        {"byte-order mark", "\xEF\xBB\xBF{\"A:1\": \"x\"}", 1, "A:1", "x", ""},
        {"escape of U+00E9", R"({"A:1": "caf\u00e9"})", 1, "A:1", "caf\xC3\xA9", ""},
        {"surrogate pair", R"({"A:1": "\ud83d\ude00"})", 1, "A:1", "\xF0\x9F\x98\x80", ""},
        // A lone surrogate stands for no character (its bytes would not be UTF-8): the file is at fault.
        {"lone high surrogate", R"({"A:1": "\ud83dx"})", 0, "A:1", "<none>", "JSON error near byte"},
        {"lone surrogate after a good entry", R"({"A:1": "x", "B:1": "\udc00"})", 1, "A:1", "x",
         "JSON error near byte"},
        {"unknown escape", R"({"A:1": "x", "B:1": "a\qb"})", 1, "B:1", "<none>", "JSON error near byte"},
        {"a text that is not a string", R"({"A:1": "x", "B:1": {"text": 5}, "C:1": "y"})", 1, "C:1", "<none>",
         "JSON error"},
        {"numbers, literals and arrays between entries", R"({"n": -1.5e3, "t": true, "z": null, "l": [1, "a"],
           "A:1": {"text": "x", "src": "1f"}})",
         1, "A:1", "x", ""},
        {"simple escapes", R"({"A:1": "a\tb\"c\\d\/e"})", 1, "A:1", "a\tb\"c\\d/e", ""},
        {"entries object and keys with a colon", R"({"language": "es", "entries": {"A:1": "x"}, "B:2": "y"})",
         1, "B:2", "y", "[text] language: es"},
        {"object entry, later text wins", R"({"A:1": {"text": "one", "note": [1, {"a": 2}], "text": "two"}})",
         1, "A:1", "two", ""},
        {"empty text is not stored", R"({"A:1": "", "B:1": "b"})", 1, "A:1", "<none>", ""},
        {"only an empty text: no entries", R"({"A:1": ""})", 0, "A:1", "<none>",
         "[text] test.json: no entries"},
        {"empty object", " { } ", 0, "A:1", "<none>", "[text] test.json: no entries"},
        {"key without colon skipped", R"({"n": 5, "A:1": "x"})", 1, "A:1", "x", ""},
        {"repeated key: the second text", R"({"A:1": "first", "A:1": "second"})", 1, "A:1", "second", ""},
        {"text after the closing brace ignored", R"({"A:1": "x"} trailing)", 1, "A:1", "x", ""},
        {"missing comma ends the reading", R"({"A:1": "x" "B:1": "y"})", 1, "B:1", "<none>", ""},
        {"JSON error keeps what was read", R"({"A:1": "x", "B:1": 5, "C:1" "y"})", 1, "A:1", "x",
         "[text] test.json: JSON error near byte 29; entries read so far are kept"},
        {"unterminated string", R"({"A:1": "x", "B:1": "never)", 1, "A:1", "x", "JSON error near byte"},
        {"no object at all", "[1]", 0, "A:1", "<none>", "JSON error near byte 0"},
        {"name must be a string", R"({"A:1": "x", "name": 3})", 1, "A:1", "x", "JSON error"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ft_env f;
        err_capture e;
        EXPECT_EQ(f.lang(1, r.json), r.loaded);
        // The output is taken before the checks, so the whole log of the load is at hand to print
        // when one fails.
        std::string err = e.take();
        EXPECT_EQ(text_of(1, r.key), r.want);
        if (*r.message) {
            // A row with an empty message still makes a claim: no JSON error may be printed. Other
            // output passes, so "missing comma ends the reading" shows that such a stop is silent.
            EXPECT_NE(err.find(r.message), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("JSON error"), std::string::npos) << err;
        }
    }
}

// An object entry's src is the hexadecimal source address it was translated from; a plain string has none.
TEST(LangFile, ObjectEntriesCarryTheirSource) {
    // C:1 puts src ahead of text, so the source must be kept until the entry is complete. has_src
    // tells an absent source from a source of 0, and the digits are read as hexadecimal: "601f"
    // gives 0x601F.
    ft_env f;
    err_capture e;
    ASSERT_EQ(
        f.lang(1, R"({"A:1": {"text": "x", "src": "601f"}, "B:1": "y", "C:1": {"src": "2", "text": "z"}})"),
        1);
    e.take();
    text_entry *a = ft_lookup(1, "A:1"), *b = ft_lookup(1, "B:1"), *c = ft_lookup(1, "C:1");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->has_src, 1);
    EXPECT_EQ(a->src, 0x601Fu);
    EXPECT_EQ(b->has_src, 0);
    EXPECT_EQ(c->has_src, 1);
    EXPECT_EQ(c->src, 2u);
    EXPECT_STREQ(c->text, "z");
}

TEST(LangFile, EveryKeyOfALargeFileIsFound) {
    ft_env f;
    std::string json = "{";
    // 3000 keys that differ only in their last number force the entry array to grow twice, 1024 to
    // 2048 to 4096, and fill the index enough for keys to collide.
    for (int i = 0; i < 3000; ++i)
        json += std::string(i ? "," : "") + "\"GAME:06070000:" + std::to_string(i) + "\": \"t" +
                std::to_string(i) + "\"";
    json += "}";
    err_capture e;
    ASSERT_EQ(f.lang(2, json), 1);
    e.take();
    EXPECT_EQ(ft_langs[2].capacity, 4096) << "1024, doubled when full";
    // Twice the capacity: even a full entry array would leave half of the index empty, so a probe
    // for an absent key can end.
    EXPECT_EQ(ft_langs[2].index_size, 8192);
    // Looks up all keys after the last growth, because entries stored early must still be found
    // once the array and index have been enlarged.
    for (int i = 0; i < 3000; ++i) {
        std::string k = "GAME:06070000:" + std::to_string(i);
        ASSERT_EQ(text_of(2, k.c_str()), "t" + std::to_string(i)) << k;
    }
    // One past the last stored number: a near match of the same length must not be taken for a
    // hit.
    EXPECT_EQ(text_of(2, "GAME:06070000:3000"), "<none>");
}

TEST(LangFile, DeepNestingIsAnErrorNotACrash) {
    ft_env f;
    // The nested value sits between two good entries: A:1 was read before the error and stays,
    // while B:1 comes after it and is never reached.
    std::string deep =
        R"({"A:1": "x", "skip": )" + std::string(10000, '[') + std::string(10000, ']') + R"(, "B:1": "y"})";
    err_capture e;
    EXPECT_EQ(f.lang(1, deep), 1);
    std::string err = e.take();
    EXPECT_NE(err.find("JSON error near byte"), std::string::npos);
    EXPECT_EQ(text_of(1, "A:1"), "x");
    EXPECT_EQ(text_of(1, "B:1"), "<none>");
    // The same environment loads a second file into slot 1, so the first file's state is cleared
    // in between.
    ft_lang_reset();
    // With the enclosing object, 63 arrays make 64 open levels. This pins the depth that must
    // still be accepted; together with the 10000 above it brackets the limit without fixing the
    // first depth that fails.
    std::string ok = R"({"skip": )" + std::string(63, '[') + std::string(63, ']') + R"(, "B:1": "y"})";
    EXPECT_EQ(f.lang(1, ok), 1);
    EXPECT_EQ(text_of(1, "B:1"), "y") << "63 levels inside the top object are within the limit";
}

TEST(LangFile, TableStatsChoicesAndSummary) {
    ft_env f;
    err_capture e;
    ASSERT_EQ(f.lang(3, R"({"GAME:0606A000:007": "a", "GAME:0606A000:3": "b", "CHOICE:01.1": "c",
                           "AVERYLONGMODULENAMEXX:1:2": "d", "NOSECOND:x": "e"})"),
              1);
    std::string err = e.take();
    text_lang &L = ft_langs[3];
    ASSERT_EQ(L.n_tables, 1) << "the long table part is stored but names no table";
    EXPECT_STREQ(L.tables[0].name, "GAME:0606A000");
    // The number is read as decimal and its leading zeros do not count: "007" gives 7, which beats
    // the 3 of the second key.
    EXPECT_EQ(L.tables[0].max_index, 7);
    EXPECT_EQ(L.has_choices, 1);
    EXPECT_NE(err.find("[text] test.json (de): 5 entries, 1 message tables, choices"), std::string::npos)
        << err;
    EXPECT_EQ(text_of(3, "AVERYLONGMODULENAMEXX:1:2"), "d");
}

TEST(LangFile, HugeMessageNumbersDoNotSizeTables) {
    ft_env f;
    err_capture e;
    ASSERT_EQ(
        f.lang(1,
               R"({"GAME:06070000:999999999999": "a", "GAME:06070000:2000": "b", "GAME:06070000:12": "c"})"),
        1);
    std::string err = e.take();
    // All three keys belong to the same table, but 999999999999 and 2000 lie above 1024 and are
    // left out of the maximum, so 12 remains. A number taken from a file thus cannot dictate the
    // size of a table.
    EXPECT_EQ(ft_langs[1].tables[0].max_index, 12);
    // Two numbers are over the limit, yet the line is printed once for the file.
    EXPECT_EQ(count_of(err, "message numbers above 1024"), 1u) << err;
}

// The install's search over real folders: <saves>/../lang, lang, ../../lang, and the pack.
class LangInstall : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        char tmpl[] = "/tmp/ft_lang_XXXXXX";
        // mkdtemp writes the chosen name into its argument, which is why tmpl is a writable array
        // and not a string literal.
        root = mkdtemp(tmpl);
        // <saves>/../lang is root/s/lang; the working folder is root/a/b, so "lang" is root/a/b/lang and
        // "../../lang" is root/lang.
        for (const char *d : {"/s", "/s/saves", "/s/lang", "/a", "/a/b", "/a/b/lang", "/lang"})
            mkdir((root + d).c_str(), 0755);
        // The save folder is a process-wide buffer that the search starts from; TearDown puts
        // "saves" back for later tests.
        snprintf(hle_save_dir, sizeof hle_save_dir, "%s/s/saves", root.c_str());
        // The relative folders of the search resolve against the working folder, so the test has
        // to move there.
        ASSERT_EQ(chdir((root + "/a/b").c_str()), 0);
        // Variables inherited from the shell, or left by a test that stopped at a failed ASSERT
        // before its own unsetenv, would change what the install does.
        unsetenv("BV_LANG_FILE");
        unsetenv("BV_LANG_JA");
        unsetenv("BV_TEXT_SELFTEST");
        unsetenv("BV_TEXT_TEST_CHOICE");
    }
    void TearDown() override {
        // The pack file lies inside root, so it is unmounted first; the process then leaves the
        // tree before it is deleted.
        bvpack_unmount();
        (void)chdir("/");
        std::string cmd = "rm -rf '" + root + "'";
        (void)system(cmd.c_str());
        snprintf(hle_save_dir, sizeof hle_save_dir, "saves");
    }
    // The parent folder must exist, as a stream does not create it. The temporary stream closes at
    // the end of the statement, so the text is on disk before an install reads it.
    void put(const std::string &rel, const std::string &text) { std::ofstream(root + "/" + rel) << text; }
};

TEST_F(LangInstall, SearchOrderGatingAndOverrides) {
    put("s/lang/es.json", R"({"A:1": "saves folder"})");
    put("a/b/lang/es.json", R"({"A:1": "working folder"})");
    put("s/lang/fr.json", "{}");  // no entries: the next folder is tried
    put("a/b/lang/fr.json", R"({"A:1": "fr from the working folder"})");
    put("lang/de.json", R"({"A:1": "de from two folders up"})");
    put("s/lang/ja.json", R"({"A:1": "ja"})");
    // The files above cover the cases in turn: es exists in two folders and the first wins, fr is
    // empty in the first, de is found in the last alone, and it exists nowhere.
    ft_env f;
    err_capture e;
    hle_text_install();
    std::string err = e.take();
    EXPECT_EQ(text_of(1, "A:1"), "saves folder");
    EXPECT_EQ(text_of(2, "A:1"), "fr from the working folder");
    EXPECT_EQ(text_of(3, "A:1"), "de from two folders up");
    EXPECT_EQ(ft_lang_ok[4], 0);
    EXPECT_EQ(err.find("it.json"), std::string::npos) << "missing files are skipped silently";
    EXPECT_EQ(ft_lang_ok[5], 0) << "ja.json is read only with BV_LANG_JA";
    EXPECT_NE(ft_rom[0], nullptr);
    // With languages loaded, both the glyph and the string hooks are in place; the test of a
    // missing BV_LANG_FILE shows the smaller set.
    EXPECT_EQ(sh2_slot_fn(0x06010690), k_glyph);
    EXPECT_EQ(sh2_slot_fn(0x0600A076), k_str16);
    EXPECT_EQ(sh2_slot_fn(0x06064B84), nullptr) << "no test message hook without BV_TEXT_TEST_CHOICE";
}

TEST_F(LangInstall, JapaneseWhenSwitchedOn) {
    put("s/lang/ja.json", R"({"A:1": "ja"})");
    setenv("BV_LANG_JA", "1", 1);
    ft_env f;
    err_capture e;
    hle_text_install();
    e.take();
    EXPECT_EQ(ft_lang_ok[5], 1);
    unsetenv("BV_LANG_JA");
}

TEST_F(LangInstall, PackLanguageBeatsDisk) {
    put("s/lang/es.json", R"({"A:1": "disk"})");
    // The same language is offered by pack and disk with different texts, so the text found tells
    // which source won.
    tw_pack p = tw_build({{"lang/es.json", R"({"A:1": "pack"})"}});
    ASSERT_TRUE(tw_write(root + "/hd.bvp", p));
    ASSERT_EQ(bvpack_mount((root + "/hd.bvp").c_str()), 0);
    ft_env f;
    err_capture e;
    hle_text_install();
    std::string err = e.take();
    EXPECT_EQ(text_of(1, "A:1"), "pack");
    EXPECT_NE(err.find("bvp:lang/es.json (es)"), std::string::npos) << err;
}

// A language file's "language" and "name" fields reach the log escaped, from the disk and from the
// HD pack alike: a control byte there would act on the terminal (ESC ] 0 ; retitles it, ESC [ 2 J
// clears it) and a line break would forge a log line.
TEST_F(LangInstall, ControlBytesOfTheFileAreEscapedInTheLog) {
    const std::string hostile =
        R"({"language": "\u001b]0;owned\u0007es", "name": "a\u001b[2J\nb\u009b", "A:1": "x"})";
    put("s/lang/fr.json", hostile);
    tw_pack p = tw_build({{"lang/es.json", hostile}});
    ASSERT_TRUE(tw_write(root + "/hd.bvp", p));
    ASSERT_EQ(bvpack_mount((root + "/hd.bvp").c_str()), 0);
    ft_env f;
    err_capture e;
    hle_text_install();
    std::string err = e.take();
    // Slot 1 comes from the pack and slot 2 from the disk; both must load, or the count of log
    // lines below would test one path alone.
    EXPECT_EQ(ft_lang_ok[1] + ft_lang_ok[2], 2);
    size_t at = 0;
    int seen = 0;
    // Counts the escaped pair of lines. Stepping at by one after a match keeps find from returning
    // the same position forever.
    while ((at = err.find("[text] language: \\x1B]0;owned\\x07es\n[text] name: a\\x1B[2J\\x0Ab\\xC2\\x9B\n",
                          at)) != std::string::npos)
        ++seen, ++at;
    EXPECT_EQ(seen, 2) << err;
    // Whatever else was logged must also be free of control bytes. The cast matters where char is
    // signed: a UTF-8 byte such as 0xC3 would be negative and fail the comparison with 0x20.
    for (char c : err)
        EXPECT_TRUE(c == '\n' || ((unsigned char)c >= 0x20 && c != 0x7F)) << (int)c << " in " << err;
}

TEST_F(LangInstall, FailingLangFileLeavesOnlyTheFontHooks) {
    put("s/lang/es.json", R"({"A:1": "would be found"})");
    // An es.json that the normal search would find is present on purpose: a named file that cannot
    // be loaded must not fall back to that search.
    setenv("BV_LANG_FILE", (root + "/missing.json").c_str(), 1);
    ft_env f;
    err_capture e;
    hle_text_install();
    EXPECT_EQ(e.take(), "") << "a file that cannot be loaded is skipped silently";
    EXPECT_EQ(ft_lang_ok[1], 0);
    EXPECT_EQ(ft_rom[0], nullptr);
    EXPECT_EQ(sh2_slot_fn(0x0600A3E0), k_asc_load);
    EXPECT_EQ(sh2_slot_fn(0x0600A076), nullptr);
    unsetenv("BV_LANG_FILE");
}

// A FIFO without a writer as the first language file found, and a link to /dev/zero as another: both
// are skipped at once (the install runs in a child stopped after five seconds) and the search goes
// on to the next folder.
TEST_F(LangInstall, AFifoOrADeviceAsALanguageFileIsSkipped) {
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends,
    // so either could hang the install.
    ASSERT_EQ(mkfifo((root + "/s/lang/es.json").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", (root + "/s/lang/fr.json").c_str()), 0);
    put("a/b/lang/es.json", R"({"A:1": "es from the working folder"})");
    put("a/b/lang/fr.json", R"({"A:1": "fr from the working folder"})");
    // The environment is built inside the child, whose memory the parent cannot see, so the texts
    // are compared there and the verdict returns as the exit code.
    int code = exit_code_in_time(5, [] {
        ft_env f;
        err_capture e;
        hle_text_install();
        e.take();
        return text_of(1, "A:1") == "es from the working folder" &&
                       text_of(2, "A:1") == "fr from the working folder"
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0) << "-1: waited on the FIFO or read the device; 1: other texts";
}

TEST_F(LangInstall, LangFileGoesToSlotOneAndTheTestChoiceHook) {
    put("one.json", R"({"A:1": "one"})");
    setenv("BV_LANG_FILE", (root + "/one.json").c_str(), 1);
    setenv("BV_TEXT_TEST_CHOICE", "3", 1);
    ft_env f;
    static const sh2_func_entry none[] = {{0, 0, nullptr}};
    // The hook address 0x06064B84 lies inside this module, which spans 0x06060000 to 0x0609FFFF.
    // Its function table holds just the closing entry.
    f.module("GAME.BIN", 0x06060000, 0x40000, none);
    err_capture e;
    hle_text_install();
    e.take();
    // A file named by BV_LANG_FILE takes slot 1, the slot that es.json fills in the normal search.
    EXPECT_EQ(text_of(1, "A:1"), "one");
    EXPECT_EQ(ft_test_choice, 3);
    EXPECT_EQ(sh2_slot_fn(0x06064B84), test_msg);
    unsetenv("BV_LANG_FILE");
    unsetenv("BV_TEXT_TEST_CHOICE");
}

}  // namespace
