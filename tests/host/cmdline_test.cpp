/*
 * Checks bv_parse_options by the code it returns, the options it fills in and the text it writes.
 * A table runs many argument lists through it, and a second test reads the help and the unknown
 * option message closely. The codes are 0 to go on, 1 for help, 2 for a refusal and 3 for the
 * version. Both tests pass one stream for the two outputs, so they do not tell which of the two a
 * text went to.
 */
#include "host/bv_cmdline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CommandLine, OptionsTable) {
    struct {
        std::vector<const char *> args;
        int result;
        const char *disc;
        // 0 stands for no --scale given; a given number is brought into 1 to 10, so 0 becomes 1
        // and 99 becomes 10.
        int scale;
        // Null skips the check, "" demands that nothing was written, and other text has to appear
        // somewhere in the output. The row for scale 10 uses "" to show that the upper limit
        // itself brings no warning.
        const char *said = nullptr;  // what the error stream holds, when it matters
    } cases[] = {
        {{}, 0, nullptr, 0},
        {{"--disc", "a b.cue"}, 0, "a b.cue", 0},
        {{"--scale", "3", "--disc", "x.cue"}, 0, "x.cue", 3},
        {{"--scale", "0"}, 0, nullptr, 1, "brimvale: --scale 0 is outside 1 to 10; using 1\n"},
        {{"--scale", "99"}, 0, nullptr, 10, "brimvale: --scale 99 is outside 1 to 10; using 10\n"},
        {{"--scale=-2"}, 0, nullptr, 1, "using 1\n"},
        {{"--scale", "10"}, 0, nullptr, 10, ""},
        {{"--scale", "4x"}, 2, nullptr, 0},
        {{"--scale", ""}, 2, nullptr, 0},
        {{"--scale"}, 2, nullptr, 0},
        {{"--disc"}, 2, nullptr, 0},
        {{"--fullscreen"}, 2, nullptr, 0},
        // A bare path (a file dropped on the program) is the disc; two discs are refused.
        {{"game.cue"}, 0, "game.cue", 0},
        {{"/x/My Game.cue", "--scale", "2"}, 0, "/x/My Game.cue", 2},
        {{"a.cue", "b.cue"}, 2, nullptr, 0, "two disc images given (\"a.cue\" and \"b.cue\")"},
        {{"--disc", "a.cue", "b.cue"}, 2, nullptr, 0, "two disc images given"},
        {{"--disc=a.cue", "a.cue"}, 0, "a.cue", 0},
        {{"-h"}, 1, nullptr, 0},
        {{"--disc=a b.cue"}, 0, "a b.cue", 0},
        {{"--scale=3", "--disc=x=y.cue"}, 0, "x=y.cue", 3},
        {{"--disc="}, 2, nullptr, 0},
        {{"--scale=x"}, 2, nullptr, 0},
        {{"--disc-x=a"}, 2, nullptr, 0},
        {{"--version"}, 3, nullptr, 0},
        {{"--scale", "2", "--version"}, 3, nullptr, 0},
    };
    for (auto &c : cases) {
        // Built like main's argv, with the program name first and a null last that argc leaves
        // out: "--scale 3 --disc x.cue" makes six entries and an argc of 5.
        std::vector<char *> argv = {(char *)"brimvale"};
        for (const char *a : c.args) argv.push_back((char *)a);
        argv.push_back(nullptr);
        bv_options o;
        // A new file for each row keeps one row's messages out of the next row's checks.
        FILE *sink = tmpfile();
        int r = bv_parse_options((int)argv.size() - 1, argv.data(), &o, sink, sink);
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r, c.result) << what;
        if (c.said) {
            // A stream that was just written must be repositioned before it is read, and the text
            // starts at the beginning.
            rewind(sink);
            char buf[512] = {};
            std::string err(buf, fread(buf, 1, sizeof buf - 1, sink));
            if (*c.said)
                EXPECT_NE(err.find(c.said), std::string::npos) << what << ": " << err;
            else
                EXPECT_EQ(err, "") << what;
        }
        // The options are compared only on success; on other results the table's disc and scale
        // are not looked at.
        if (r == 0) {
            EXPECT_STREQ(o.disc ? o.disc : "", c.disc ? c.disc : "") << what;
            EXPECT_EQ(o.scale, c.scale) << what;
        }
        if (r == 2) {
            // The usage line goes with every refusal.
            rewind(sink);
            // The file is read afresh because the check above runs only for rows with said set,
            // and may have left the position at the end.
            char buf[512] = {};
            size_t n = fread(buf, 1, sizeof buf - 1, sink);
            EXPECT_NE(std::string(buf, n).find("usage: brimvale"), std::string::npos) << what;
        }
        fclose(sink);
    }
}

}  // namespace

namespace {

TEST(CommandLine, HelpAndUnknownOption) {
    // The help names every option, the keys and where each file goes; an unknown option points to it.
    char *buf = nullptr;
    size_t len = 0;
    // buf and len are dependable only after a flush or fclose, so the stream is closed before the
    // text is copied; the buffer is then the caller's to free.
    FILE *out = open_memstream(&buf, &len);
    char *argv[] = {(char *)"brimvale", (char *)"--help", nullptr};
    bv_options o;
    EXPECT_EQ(bv_parse_options(2, argv, &o, out, out), 1);
    fclose(out);
    std::string help(buf, len);
    free(buf);
    // Searching backwards from position 0 can match only at the very start, so nothing may come
    // before the usage line.
    EXPECT_EQ(help.rfind("usage: brimvale", 0), 0u) << help;
    for (const char *w :
         {"--disc PATH", "--scale N", "--version", "--help", "--disc=PATH", "arrows", "Return", "Z X C",
          "A S D", "Q W", "F12", "F9", "saves/port.cfg", "saves/", "capturas/",
          "XDG_STATE_HOME/brimvale/brimvale.log", "~/.local/state/brimvale", "BVLauncher"})
        EXPECT_NE(help.find(w), std::string::npos) << w;
    out = open_memstream(&buf, &len);
    char *bad[] = {(char *)"brimvale", (char *)"--fullscreen", nullptr};
    EXPECT_EQ(bv_parse_options(2, bad, &o, out, out), 2);
    fclose(out);
    std::string err(buf, len);
    free(buf);
    // Takes the first line with its newline. With no newline, npos + 1 wraps to 0 and the empty
    // result fails the comparison.
    EXPECT_EQ(err.substr(0, err.find('\n') + 1),
              "brimvale: unknown option \"--fullscreen\"; see brimvale --help\n");
    // An argument's control bytes reach the terminal escaped.
    out = open_memstream(&buf, &len);
    // Each ESC or BEL byte is expected back as four printable characters, such as \x1B, while the
    // ordinary characters between them stay as they are.
    char *hostile[] = {(char *)"brimvale", (char *)"--\x1b]0;owned\x07\x1b[2J", nullptr};
    EXPECT_EQ(bv_parse_options(2, hostile, &o, out, out), 2);
    fclose(out);
    err.assign(buf, len);
    free(buf);
    EXPECT_EQ(err.substr(0, err.find('\n') + 1),
              "brimvale: unknown option \"--\\x1B]0;owned\\x07\\x1B[2J\"; see brimvale --help\n");
}

}  // namespace
