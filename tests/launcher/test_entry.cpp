// The launcher's entry: options, environment, mode words, language, and the exit codes of its modes
// run as a real program.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "launcher/launcher.h"
#include "lc_support.h"
#include "common/x_windows.h"
#include "platform/os/bv_log.h"
#include "platform/os/bv_os.h"
#include "platform/sdlx/sdlx.h"
#include "update/bv_net.h"

namespace {

// What one ParseOptions call filled in: the option fields and, apart from them, the mode word,
// which stays "" when the arguments hold none.
struct parsed {
    Options opt;
    std::string mode;
};

// Builds an argument vector as main gets it, program name first and a null pointer last, and hands
// it to ParseOptions. The arguments come by value because argv needs writable char pointers; they
// point into this copy, which lives until the call is over.
parsed parse(std::vector<std::string> args) {
    std::vector<char *> argv;
    static std::string prog = "BVLauncher";
    argv.push_back(prog.data());
    for (auto &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    parsed p;
    // The count leaves out the closing null pointer: for {"--auto"} argv holds three entries and
    // the count passed is 2.
    ParseOptions(static_cast<int>(argv.size() - 1), argv.data(), &p.opt, &p.mode);
    return p;
}

// Changes environment variables for one scope and puts them back at its end, so that a test
// neither depends on the shell it was started from nor leaks into the next one.
struct env_guard {
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<std::string> unset_after;
    // Notes what the variable was before changing it. A null v removes the variable, which differs
    // from "", a variable that is set but empty.
    void set(const char *k, const char *v) {
        // The pointer is into the environment itself, so the value is copied into saved before
        // setenv or unsetenv below can make it stale.
        const char *old = std::getenv(k);
        if (old)
            saved.emplace_back(k, old);
        else
            unset_after.push_back(k);
        if (v)
            setenv(k, v, 1);
        else
            unsetenv(k);
    }
    ~env_guard() {
        // Goes backwards so that the oldest value noted for a key is written last: with X=1 set to
        // 2 and then to 3, saved holds 1 and 2, and the destructor writes 2 and then 1.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            setenv(it->first.c_str(), it->second.c_str(), 1);
        // Comes after the saved values: a variable that did not exist and was set to 2 and then to
        // 3 is in both lists, and has to end up removed.
        for (auto &k : unset_after) unsetenv(k.c_str());
    }
};

// Each row is parsed into a fresh result and its check looks at the fields that the row is about.
// The two variables that ParseOptions also reads are removed first, or a value in the tester's
// shell would change the defaults.
TEST(LauncherOptions, CommandLineTable) {
    env_guard env;
    env.set("BV_UPDATE_BASE", nullptr);
    env.set("BV_LAUNCHER_SALIR_TRAS", nullptr);
    struct row {
        const char *name;
        std::vector<std::string> args;
        // A function and not a table of wanted values, since the rows look at different fields,
        // some at one and some at eight.
        std::function<void(const parsed &)> check;
    };
    const std::vector<row> rows = {
        {"defaults",
         {},
         [](const parsed &p) {
             EXPECT_EQ(p.opt.base_url, BV_UPDATE_DEFAULT_BASE);
             // 4 is the number without the option. It differs from "--conexiones" given last with
             // no value, which stores 0 in a row below.
             EXPECT_EQ(p.opt.conexiones, 4);
             EXPECT_FALSE(p.opt.unattended);
             // No mode word among the arguments leaves the mode empty.
             EXPECT_EQ(p.mode, "");
         }},
        {"last mode word wins",
         {"--aplicar", "--desinstalar"},
         [](const parsed &p) { EXPECT_EQ(p.mode, "--desinstalar"); }},
        {"mode word with auto",
         {"--auto", "--desinstalar-ahora"},
         [](const parsed &p) {
             // A mode word and a flag do not exclude each other: the word goes to mode while
             // --auto still sets its option.
             EXPECT_EQ(p.mode, "--desinstalar-ahora");
             EXPECT_TRUE(p.opt.unattended);
         }},
        {"auto-actualizar alone",
         {"--auto-actualizar"},
         [](const parsed &p) {
             // --auto-actualizar sets both options by itself; --auto beside it, as in the next
             // row, changes nothing.
             EXPECT_TRUE(p.opt.unattended);
             EXPECT_TRUE(p.opt.auto_actualizar);
         }},
        {"auto with auto-actualizar",
         {"--auto", "--auto-actualizar"},
         [](const parsed &p) {
             EXPECT_TRUE(p.opt.unattended);
             EXPECT_TRUE(p.opt.auto_actualizar);
         }},
        {"carpeta last clears",
         {"--carpeta", "/x/y", "--carpeta"},
         [](const parsed &p) { EXPECT_EQ(p.opt.carpeta, ""); }},
        {"carpeta value",
         {"--carpeta", "/a b/c"},
         [](const parsed &p) { EXPECT_EQ(p.opt.carpeta, "/a b/c"); }},
        {"carpeta value is consumed",
         {"--carpeta", "--prueba", "--salir-tras", "--deck", "--conexiones", "--auto"},
         [](const parsed &p) {
             // The option takes the next argument whatever it looks like. Here --carpeta takes
             // "--prueba", --salir-tras takes "--deck" and --conexiones takes "--auto", so none of
             // those three flags is seen as a flag.
             EXPECT_EQ(p.opt.carpeta, "--prueba");
             EXPECT_FALSE(p.opt.prueba);
             EXPECT_FALSE(p.opt.deck);
             EXPECT_FALSE(p.opt.unattended);
         }},
        {"idioma last keeps",
         {"--idioma", "es", "--idioma"},
         [](const parsed &p) { EXPECT_EQ(p.opt.idioma, "es"); }},
        {"salir-tras last stores 0",
         {"--salir-tras", "5", "--salir-tras"},
         [](const parsed &p) { EXPECT_EQ(p.opt.salir_tras, 0); }},
        {"conexiones last stores 0",
         {"--conexiones"},
         [](const parsed &p) { EXPECT_EQ(p.opt.conexiones, 0); }},
        {"value is consumed",
         {"--disco", "--prueba"},
         [](const parsed &p) {
             // The same rule for --disco: "--prueba" becomes the disc's path and does not set the
             // flag.
             EXPECT_EQ(p.opt.disco, "--prueba");
             EXPECT_FALSE(p.opt.prueba);
         }},
        {"exact comparison",
         {"--PRUEBA", "--deck=1", "--auto "},
         [](const parsed &p) {
             // Names match letter for letter: capitals, a "=1" after a flag that takes no value
             // and a trailing space each make a different word, and the flag stays off.
             EXPECT_FALSE(p.opt.prueba);
             EXPECT_FALSE(p.opt.deck);
             EXPECT_FALSE(p.opt.unattended);
         }},
        {"helper arguments skipped",
         {"--pid", "--prueba", "--origen", "--borrar-partidas"},
         [](const parsed &p) {
             EXPECT_TRUE(p.opt.prueba);  // --pid takes no value here
         }},
        {"flags",
         {"--deck", "--asistente", "--pack-servidor", "--prueba"},
         [](const parsed &p) {
             EXPECT_TRUE(p.opt.deck);
             EXPECT_TRUE(p.opt.asistente);
             EXPECT_TRUE(p.opt.pack_servidor);
             EXPECT_TRUE(p.opt.prueba);
         }},
        {"values as --name=value, the value taken whole",
         {"--carpeta=/a b", "--disco=x=y.cue", "--salir-tras=3", "--idioma=es", "--conexiones=2",
          "--base-url=https://h/", "--captura=c", "--pack-local=p.bvp", "--prueba"},
         [](const parsed &p) {
             EXPECT_EQ(p.opt.carpeta, "/a b");
             // The split is at the first '=', so "--disco=x=y.cue" gives "x=y.cue" with its own
             // '=' kept.
             EXPECT_EQ(p.opt.disco, "x=y.cue");
             EXPECT_EQ(p.opt.salir_tras, 3);
             EXPECT_EQ(p.opt.idioma, "es");
             EXPECT_EQ(p.opt.conexiones, 2);
             EXPECT_EQ(p.opt.base_url, "https://h/");
             EXPECT_EQ(p.opt.captura, "c");
             EXPECT_EQ(p.opt.pack_local, "p.bvp");
             EXPECT_TRUE(p.opt.prueba) << "the next argument is not taken as a value";
             // Nothing was left unrecognised, so the inline form counts as a known option for all
             // of these names.
             EXPECT_EQ(p.opt.unknown, "");
         }},
        {"an empty inline value",
         {"--carpeta=/x", "--carpeta="},
         [](const parsed &p) { EXPECT_EQ(p.opt.carpeta, ""); }},
        {"--version is the launcher's own outside the update helper",
         {"--prueba", "--version"},
         [](const parsed &p) {
             // Without the update helper's mode word, --version is a flag of its own. After
             // --aplicar, as in the next row, it belongs to the helper and leaves this flag off.
             EXPECT_TRUE(p.opt.version);
             EXPECT_EQ(p.opt.unknown, "");
         }},
        {"--version is the update helper's argument",
         {"--aplicar", "--version", "1.2.3"},
         [](const parsed &p) { EXPECT_FALSE(p.opt.version); }},
        {"values",
         {"--captura", "c", "--pack-local", "p.bvp", "--base-url", "https://127.0.0.1/bv/"},
         [](const parsed &p) {
             EXPECT_EQ(p.opt.captura, "c");
             EXPECT_EQ(p.opt.pack_local, "p.bvp");
             EXPECT_EQ(p.opt.base_url, "https://127.0.0.1/bv/");
         }},
    };
    for (const row &r : rows) {
        // Names the row in a failure's message; without it the checks, which sit in lambdas, would
        // not tell which arguments were parsed.
        SCOPED_TRACE(r.name);
        r.check(parse(r.args));
    }
}

// The environment gives the starting values and the arguments then write over them, so the command
// line wins. A value of 0 counts as given too: "--salir-tras 0" turns an environment of 10 back to
// 0.
TEST(LauncherOptions, EnvironmentComesBeforeTheCommandLine) {
    struct row {
        const char *name;
        // In base and salir, nullptr means that the variable is not set at all, while "" means set
        // and empty; for the base address both keep the built-in one.
        const char *base;
        const char *salir;
        std::vector<std::string> args;
        std::string want_base;
        int want_salir;
    };
    const std::vector<row> rows = {
        {"salir-tras 0 overrides 10", nullptr, "10", {"--salir-tras", "0"}, BV_UPDATE_DEFAULT_BASE, 0},
        {"salir-tras from env", nullptr, "10", {}, BV_UPDATE_DEFAULT_BASE, 10},
        {"salir-tras not numeric", nullptr, "abc", {}, BV_UPDATE_DEFAULT_BASE, 0},
        {"empty base keeps built-in", "", nullptr, {}, BV_UPDATE_DEFAULT_BASE, 0},
        {"base from env", "https://127.0.0.1/e/", nullptr, {}, "https://127.0.0.1/e/", 0},
        {"base-url overrides env",
         "https://127.0.0.1/e/",
         nullptr,
         {"--base-url", "https://localhost/c/"},
         "https://localhost/c/",
         0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Made inside the loop so that its destructor puts the environment back before the next
        // row sets its own.
        env_guard env;
        env.set("BV_UPDATE_BASE", r.base);
        env.set("BV_LAUNCHER_SALIR_TRAS", r.salir);
        // Runs after both variables are set, because ParseOptions reads them during the call.
        parsed p = parse(r.args);
        EXPECT_EQ(p.opt.base_url, r.want_base);
        // Text that is no number, such as "abc", ends as 0, the same as no variable at all.
        EXPECT_EQ(p.opt.salir_tras, r.want_salir);
    }
}

// The order that the rows pin down: --idioma when given, then LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG. "C" and "POSIX" in an earlier variable are passed over and the next one is asked. With
// nothing left the answer is 0, English.
TEST(LauncherLanguage, IdiomaAndTheSystemLanguage) {
    struct row {
        const char *name;
        const char *idioma;
        const char *language;
        const char *lc_all;
        const char *lc_messages;
        const char *lang;
        // 1 for Spanish and 0 for English. "es", "es_ES.UTF-8" and "es_CL" give 1, but "est" gives
        // 0: the language code has to end after its two letters.
        int want;
    };
    // Two rows traced: "::es_AR" has two empty entries, which are skipped, so es_AR decides and
    // the result is 1 although LANG is English. In "en_GB:es" the first entry already decides, so
    // the later "es" is not reached and the result is 0.
    const std::vector<row> rows = {
        {"idioma es", "es", nullptr, nullptr, nullptr, "en_US.UTF-8", 1},
        {"idioma ES is English", "ES", nullptr, nullptr, nullptr, "es_ES.UTF-8", 0},
        {"idioma en", "en", nullptr, nullptr, nullptr, "es_ES.UTF-8", 0},
        {"LANG Spanish", "", nullptr, nullptr, nullptr, "es_ES.UTF-8", 1},
        {"LANG C", "", nullptr, nullptr, nullptr, "C", 0},
        {"LANG C.UTF-8", "", nullptr, nullptr, nullptr, "C.UTF-8", 0},
        {"nothing set", "", nullptr, nullptr, nullptr, nullptr, 0},
        {"LANGUAGE first entry", "", "es:en", nullptr, nullptr, "en_US.UTF-8", 1},
        {"LANGUAGE English beats LANG", "", "en_GB:es", nullptr, nullptr, "es_ES.UTF-8", 0},
        {"LANGUAGE C skipped", "", "C", nullptr, nullptr, "es_MX.UTF-8", 1},
        {"LANGUAGE empty entries skipped", "", "::es_AR", nullptr, nullptr, "en_US", 1},
        {"LC_ALL beats LANG", "", nullptr, "es_ES.UTF-8", nullptr, "en_US.UTF-8", 1},
        {"LC_ALL C skipped", "", nullptr, "C", nullptr, "es_ES.UTF-8", 1},
        {"LC_ALL POSIX then LC_MESSAGES", "", nullptr, "POSIX", "es_CL", "en_US", 1},
        {"LC_MESSAGES beats LANG", "", nullptr, nullptr, "en_US", "es_ES", 0},
        {"estonian-like prefix", "", nullptr, nullptr, nullptr, "est", 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        env_guard env;
        // All four are set or removed for each row, since one left over from the shell could
        // outrank the variable under test.
        env.set("LANGUAGE", r.language);
        env.set("LC_ALL", r.lc_all);
        env.set("LC_MESSAGES", r.lc_messages);
        env.set("LANG", r.lang);
        Options o;
        // A value that is not exactly "es" means English whatever the system says: "ES" under
        // LANG=es_ES.UTF-8 gives 0.
        o.idioma = r.idioma;
        EXPECT_EQ(ChooseSpanish(o), r.want);
    }
}

// Starts the real launcher once for each row and compares its exit code and its whole error text,
// so a single extra line fails the row too.
TEST(LauncherProgram, ModeExitCodes) {
    lc::temp_home h;
    const std::string l = BV_TEST_LAUNCHER;
    // A folder with a version.json but no game program in it. The uninstall modes have to answer 2
    // for it, as they do for a folder that does not exist.
    temp_dir half("bv_launcher_half");
    lc::put(half.at("version.json"), "{\"game\":\"0.1.0\",\"pack\":null}\n");
    struct row {
        const char *name;
        std::vector<std::string> args;
        // Entries of the form NAME=value for the launcher's environment. An empty DISPLAY in the
        // confirmation rows shows that a folder without an installation is refused before any box
        // has to be opened.
        std::vector<std::string> env;
        int code;
        std::string err;
    };
    const std::vector<row> rows = {
        {"window without a video driver",
         {},
         {"LANG=C", "SDL_VIDEODRIVER=none_such"},
         1,
         "SDL_Init: none_such not available; there is no display to open the window on (start it from the "
         "desktop, or install without a window: BVLauncher --help)\n"},
        {"unattended update, not installed",
         {"--auto-actualizar", "--carpeta", half.at("nope")},
         {"LANG=C", "APPIMAGE="},
         2,
         "[auto] " + half.at("nope") + " no es una instalacion\n"},
        {"apply helper wins over unattended, no arguments", {"--auto", "--aplicar"}, {"LANG=C"}, 2, ""},
        {"confirmation, not installed", {"--desinstalar", "--carpeta", half.path}, {"DISPLAY="}, 2, ""},
        {"confirmation, no folder", {"--desinstalar", "--carpeta", half.at("nope")}, {"DISPLAY="}, 2, ""},
        {"helper, not installed", {"--desinstalar-ahora", "--carpeta", half.path, "--prueba"}, {}, 2, ""},
        {"helper, no folder", {"--desinstalar-ahora", "--prueba"}, {}, 2, ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The program's path goes first, as argv[0], and the row's arguments follow it.
        std::vector<std::string> argv = {l};
        argv.insert(argv.end(), r.args.begin(), r.args.end());
        lc::run_result res = lc::run(argv, r.env);
        EXPECT_EQ(res.code, r.code);
        EXPECT_EQ(res.err, r.err);
    }
    // Checked after all the rows: the uninstall modes were pointed at this folder, and a refusal
    // must leave its file where it was.
    EXPECT_TRUE(lc::exists(half.at("version.json")));
}

// Runs the launcher with its standard output and error both in the result's err.
lc::run_result run_both(const std::vector<std::string> &args, const std::vector<std::string> &env = {}) {
    // A launcher that opens its window anyway is killed after 10 s.
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec timeout -s KILL 10 \"$0\" \"$@\" 1>&2",
                                     BV_TEST_LAUNCHER};
    // The launcher's path becomes the shell's $0 and these arguments its "$@", so an argument with
    // spaces stays whole. Through exec the shell is replaced by timeout, which passes on the
    // launcher's own exit code; a launcher killed at 10 s gives neither the 0 nor the 2 that the
    // tests expect.
    argv.insert(argv.end(), args.begin(), args.end());
    return lc::run(argv, env);
}

// Help ends with 0 and an unknown argument with 2, both without a display. The texts are looked up
// in the joined output of run_both, so it does not matter to which stream the launcher writes
// them.
TEST(LauncherProgram, HelpAndUnknownOptions) {
    lc::temp_home h;
    // No display at all: neither needs a window.
    const std::vector<std::string> no_display = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="};
    for (const char *help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        // The help word comes second on purpose: it has to be found behind another option too.
        lc::run_result r = run_both({"--prueba", help}, no_display);
        EXPECT_EQ(r.code, 0);
        // Each option has to begin a line of its own, indented by two spaces; a mention in the
        // middle of a sentence does not count.
        for (const char *o :
             {"--auto", "--auto-actualizar", "--deck", "--disco", "--prueba", "--idioma", "--captura",
              "--carpeta", "--aplicar", "--base-url", "--asistente", "--salir-tras", "--pack-local",
              "--conexiones", "--desinstalar", "--pack-servidor", "--desinstalar-ahora"})
            EXPECT_NE(r.err.find(std::string("\n  ") + o), std::string::npos) << o;
        // The blanks on both sides keep a code from matching inside a longer number. The last
        // entry is no code but the place of the log, which the help has to name as well.
        for (const char *code : {" 10 ", " 20 ", " 30 ", " 40 ", " 41 ", " 50 ", "XDG_STATE_HOME/brimvale"})
            EXPECT_NE(r.err.find(code), std::string::npos) << code;
    }
    struct row {
        std::vector<std::string> args;
        std::string bad;
    };
    // The first argument that is not known is the one reported: of "game.cue" and "--nada" it is
    // "game.cue". A mode word before it does not help: "--desinstalar" with "--PRUEBA" is refused
    // before any uninstall starts.
    for (const row &r : std::vector<row>{{{"--bogus"}, "--bogus"},
                                         {{"--deck=1"}, "--deck=1"},
                                         {{"--prueba", "game.cue", "--nada"}, "game.cue"},
                                         {{"--desinstalar", "--PRUEBA"}, "--PRUEBA"}}) {
        SCOPED_TRACE(r.bad);
        lc::run_result res = run_both(r.args, no_display);
        EXPECT_EQ(res.code, 2);
        // Compared as a whole, and with standard output in it, so the launcher may say nothing
        // besides this line.
        EXPECT_EQ(res.err,
                  "BVLauncher: unknown option \"" + r.bad + "\"; BVLauncher --help lists the options\n");
    }
}

// --version prints the version alone, with or without a display, and opens no window.
TEST(LauncherProgram, VersionPrintsTheVersion) {
    lc::temp_home h;
    for (const char *display : {"DISPLAY=", "SDL_VIDEODRIVER=offscreen"}) {
        lc::run_result r = run_both({"--version"}, {"LANG=C", display});
        EXPECT_EQ(r.code, 0) << r.err;
        // The output is both streams together, so a log line or a warning from SDL beside the
        // version would fail here.
        EXPECT_EQ(r.err, std::string("BVLauncher ") + BV_GAME_VERSION + "\n");
    }
}

TEST(LauncherProgram, NoDisplayIsOneLine) {
    lc::temp_home h;
    // The timeout is for a launcher that finds a display after all: its window would wait for
    // events and the test with it. It is killed after 10 s and the code is then not 1.
    lc::run_result r = lc::run({"/usr/bin/timeout", "-s", "KILL", "10", BV_TEST_LAUNCHER, "--prueba",
                                "--carpeta", h.root.at("none")},
                               {"LANG=C", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_EQ(r.code, 1);
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // text begins with "SDL_Init: ".
    EXPECT_EQ(r.err.rfind("SDL_Init: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    // Exactly one line break: the cause and the advice have to share one line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Waits (up to a minute: a loaded machine can take long to start the window) for the launcher window
// whose standard error is in errf to be open and waiting for events, as a test build says there.
bool window_waits(const std::string &errf) {
    // The limit is in milliseconds. The wait ends as soon as the text is in the file, so the full
    // minute is spent only when the window does not come up.
    return lc::wait_for_text(errf, "[launcher] the window is open and waits for events\n", 60000);
}

// The window on SDL's offscreen driver (no X server needed) ends cleanly on SIGTERM and SIGINT within
// a second, however long it ran: the signal comes while it waits for events.
TEST(LauncherProgram, TermAndIntEndTheWindowWithinASecond) {
    lc::temp_home h;
    // A new launcher for each signal, since the one before has ended.
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        std::string errf = h.root.at("err.txt");
        pid_t pid =
            lc::spawn({BV_TEST_LAUNCHER, "--prueba", "--carpeta", h.root.at("none")},
                      {"SDL_VIDEODRIVER=offscreen", "XDG_STATE_HOME=" + h.root.at("state")}, "", errf);
        ASSERT_GT(pid, 0);
        // The signal may go out only after this: one that arrives during the start would not test
        // the wait for events.
        if (!window_waits(errf)) {
            // FAIL leaves the test at once, so the launcher is ended and reaped first; otherwise
            // its window would run on after the test.
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            FAIL() << "the window never waited for events: " << file_text(errf);
        }
        ASSERT_EQ(kill(pid, sig), 0);
        // The clock starts once the signal is sent, so the start of the program, which can be
        // slow, is not counted.
        auto t0 = std::chrono::steady_clock::now();
        int st = 0;
        pid_t got = 0;
        // waitpid gives 0 while the launcher runs, its pid once it has ended and -1 on an error.
        // Asking every 5 ms for up to 5 s tells a launcher that is merely slow (caught by the 1000
        // ms check) from one that does not react at all.
        while ((got = waitpid(pid, &st, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
                      .count();
        if (got == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &st, 0);
            FAIL() << "still running 5 s after the signal; " << file_text(errf);
        }
        EXPECT_LE(ms, 1000);
        // A launcher that did not handle the signal would be ended by it and also be gone within
        // the second; this tells the two apart. It has to hold before the exit status below means
        // anything.
        ASSERT_TRUE(WIFEXITED(st)) << "ended by signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
        EXPECT_EQ(WEXITSTATUS(st), 0) << file_text(errf);
    }
}

// A second launcher window of the user does not open: the second start says the first is running and
// ends, and the first comes to the front.
TEST(LauncherProgram, ASecondStartBringsTheFirstWindowToTheFront) {
    lc::temp_home h;
    // Both starts share one state folder, and the first one's errors go to a file because the test
    // reads them while it still runs.
    std::string errf = h.root.at("first.txt"), state = h.root.at("state");
    pid_t first = lc::spawn({BV_TEST_LAUNCHER, "--prueba", "--carpeta", h.root.at("none")},
                            {"LANG=C", "SDL_VIDEODRIVER=offscreen", "XDG_STATE_HOME=" + state}, "", errf);
    ASSERT_GT(first, 0);
    int st = 0;
    // The first holds the lock and answers requests once its window is open.
    if (!window_waits(errf)) {
        kill(first, SIGKILL);
        waitpid(first, &st, 0);
        FAIL() << "the first window never waited for events: " << file_text(errf);
    }
    // Run to its end while the first window is open. If it opened a window of its own it would
    // wait there, so timeout kills it after 60 s.
    lc::run_result second = lc::run({"/usr/bin/timeout", "-s", "KILL", "60", BV_TEST_LAUNCHER, "--prueba"},
                                    {"LANG=C", "SDL_VIDEODRIVER=offscreen", "XDG_STATE_HOME=" + state});
    // The first window handles the request in its own time, possibly after the second start has
    // ended, so the test waits for its line before it sends SIGTERM.
    bool raised = lc::wait_for_text(errf, "[launcher] started again: this window comes to the front", 60000);
    // Ended and reaped before the checks, so the launcher does not outlive them and its lock is
    // free for the third start.
    kill(first, SIGTERM);
    waitpid(first, &st, 0);
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(second.err, "BVLauncher is already running: its window comes to the front.\n");
    EXPECT_TRUE(raised) << file_text(errf);
    // No request file may stay beside the lock, whichever of the two removed it.
    EXPECT_FALSE(lc::exists(h.runtime + "/brimvale-launcher.lock.raise"));
    // Once the first has ended, a start opens its window again.
    std::string againf = h.root.at("again.txt");
    // Writes to a file of its own; in the first one's file the line that the window waits would
    // already be there.
    pid_t again = lc::spawn({BV_TEST_LAUNCHER, "--prueba", "--carpeta", h.root.at("none")},
                            {"LANG=C", "SDL_VIDEODRIVER=offscreen"}, "", againf);
    ASSERT_GT(again, 0);
    EXPECT_TRUE(window_waits(againf)) << file_text(againf);
    // 0 means that the process still runs: it did not take itself for a second start and end.
    EXPECT_EQ(waitpid(again, &st, WNOHANG), 0) << "the window is open: " << file_text(againf);
    kill(again, SIGTERM);
    waitpid(again, &st, 0);
}

// Return, pressed by habit, keeps everything: only Cancel answers either key.
TEST(LauncherUninstall, ConfirmationKeysPickCancel) {
    for (uint8_t es : {0, 1}) {
        // The language is a global that is set before the buttons are made, so the rule is checked
        // with both sets of texts.
        g_es = es;
        sdlx_messagebox_button b[3];
        UninstallConfirmButtons(b);
        for (const sdlx_messagebox_button &x : b) {
            SCOPED_TRACE(x.text);
            bool keyed = x.flags & (SDLX_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                    SDLX_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            // An equality, so it checks both directions: the button with id 0 must have a key and
            // the others must have none.
            EXPECT_EQ(keyed, x.buttonID == 0);
        }
        // The loop is content with one of the two keys; this asks for both Return and Escape on
        // the first button.
        EXPECT_EQ(b[0].flags,
                  SDLX_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDLX_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
        EXPECT_EQ(b[0].buttonID, 0);
    }
    // The global outlives this test, so it goes back to 0 for those that run after it in the same
    // process.
    g_es = 0;
}

// The processes whose parent is pid, each with the program it runs.
std::vector<std::pair<pid_t, std::string>> children_of(pid_t pid) {
    std::vector<std::pair<pid_t, std::string>> out;
    for (const auto &e : std::filesystem::directory_iterator("/proc")) {
        std::string name = e.path().filename().string();
        // Process folders have names of digits only; others, such as "self" or "net", are passed
        // over.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream f(e.path() / "stat");
        std::string line;
        std::getline(f, line);
        // The program's name stands in parentheses and may itself hold blanks or a ')', so the
        // fields are counted from the last one. In "812 (a) b) S 700" what follows is " S 700":
        // state S, parent 700.
        size_t close = line.rfind(')');
        int ppid = 0;
        char state = 0;
        if (close == std::string::npos || sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) != 2 ||
            ppid != pid)
            continue;
        std::error_code ec;
        // With ec the call does not throw when the link cannot be read, as for a process that has
        // just ended; the entry then has an empty program name.
        out.emplace_back((pid_t)std::stoi(name),
                         std::filesystem::read_symlink(e.path() / "exe", ec).string());
    }
    return out;
}

// SIGTERM or SIGINT while the uninstall question waits ends the question (SDL's own box, and the
// zenity copy SDL would show once that one is gone) and the launcher within a second, with nothing
// uninstalled and no box left behind.
TEST(LauncherUninstall, ASignalAtTheQuestionEndsItAndUninstallsNothing) {
    // This test looks at real windows through the X server, so the offscreen driver used by the
    // other tests will not do.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    ASSERT_EQ(access("/usr/bin/xprop", X_OK), 0) << "xprop (x11-utils) is needed";
    ASSERT_EQ(access("/usr/bin/xwininfo", X_OK), 0) << "xwininfo (x11-utils) is needed";
    lc::temp_home h;
    const std::string inst = h.root.at("inst");
    // Together with the program below this makes a folder that counts as installed, so the
    // launcher gets as far as its question.
    ASSERT_TRUE(lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":null}\n"));
    ASSERT_TRUE(lc::put(inst + "/brimvale", "#!/bin/sh\n", 0755));
    // Whatever the box leaves behind comes to this process once the launcher has ended.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        std::string errf = h.root.at("err.txt");
        // The question's title in a test build: the boxes of the tests beside this one, and the one
        // before, have others.
        const std::string title = std::string(BV_BOX_TITLE) + " (test " + std::to_string(getpid()) + ", " +
                                  std::to_string(sig) + ")";
        pid_t pid = lc::spawn({BV_TEST_LAUNCHER, "--desinstalar", "--carpeta", inst},
                              {"LANG=C", "SDL_VIDEODRIVER=", "XDG_STATE_HOME=" + h.root.at("state"),
                               "BV_TEST_BOX_TITLE=" + title},
                              "", errf);
        ASSERT_GT(pid, 0);
        // SDL's own box is up: its window shows on the screen, naming no process (the zenity copy SDL
        // shows when its own box fails names its own).
        const bool up = xw::within_a_minute([&] {
            for (const std::string &id : xw::windows_titled(title))
                if (xw::window_viewable(id) && xw::window_pid(id) == 0) return true;
            return false;
        });
        auto t0 = std::chrono::steady_clock::now();
        // Sent even when the box was not seen, so that the launcher is ended and cleaned up in any
        // case; up is judged with the other checks at the end.
        kill(pid, sig);
        int st = 0;
        pid_t got = 0;
        while ((got = waitpid(pid, &st, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
                      .count();
        // After this st tells of the SIGKILL, but got stays 0, and by that the check below knows
        // that the launcher did not end by itself.
        if (got == 0) kill(pid, SIGKILL), waitpid(pid, &st, 0);
        // Every process the box started is gone (reaped here) within a moment.
        bool none_left = false;
        // At most 300 rounds of 10 ms, about three seconds, and it stops early once nothing is
        // left.
        for (int t = 0; t < 3000 && !none_left; t += 10) {
            // As subreaper this process inherits the orphans of the launcher, and an ended one
            // stays a child until it is waited for. All that have ended are collected here,
            // whichever they are.
            while (waitpid(-1, nullptr, WNOHANG) > 0) {}
            // 0 would mean that a child is still running. Only -1 with ECHILD says that there is
            // no child at all, neither running nor waiting to be reaped.
            none_left = waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
            if (!none_left) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string left;
        // Empty when all went well. Otherwise the processes are named for the message and killed,
        // so that the round for the next signal does not find them.
        for (auto &c : children_of(getpid())) {
            left += " " + std::to_string(c.first) + " " + c.second;
            kill(c.first, SIGKILL), waitpid(c.first, nullptr, 0);
        }
        EXPECT_TRUE(up) << "SDL's own box never showed: it needs the X server's core fonts (xfonts-base)";
        EXPECT_NE(got, 0) << "the launcher went on waiting for the question";
        EXPECT_LE(ms, 1000);
        EXPECT_TRUE(WIFEXITED(st)) << st;
        EXPECT_TRUE(none_left) << "the question was left on the screen:" << left;
        // The signal must not count as a yes: both files of the installation are still there.
        EXPECT_TRUE(lc::exists(inst + "/version.json"));
        EXPECT_TRUE(lc::exists(inst + "/brimvale"));
    }
    // Back to the default, or orphans of later tests would come to this process too.
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// Both programs keep the lines they print, time-stamped, in the user's state folder: XDG_STATE_HOME
// when it is absolute, else ~/.local/state; a second run keeps the first one's file beside its own.
TEST(ProgramLogs, LinesGoToTheStateFolderWithTimeStamps) {
    lc::temp_home h;
    const std::string game = std::string(BV_TEST_PROGRAM_DIR) + "/brimvale";
    // state is the whole NAME=value entry for the environment, log the path where the file must
    // then be, and line a text that has to show both on the terminal and in that file.
    struct row {
        const char *name;
        std::vector<std::string> argv;
        std::string state, log, line;
        std::vector<std::string> head;  // the log's first lines, without their time stamps
    };
    const std::string nope = h.root.at("nope.cue");
    const std::vector<std::string> launcher_head = {std::string("[launcher] BVLauncher ") + BV_GAME_VERSION,
                                                    "[launcher] arguments: --auto-actualizar --carpeta " +
                                                        h.root.at("none"),
                                                    "[launcher] disc: none imported in " + h.root.at("none")};
    // In the second row XDG_STATE_HOME=state is no path from the root, so it is ignored and the
    // log goes below the home folder, the same as with an empty one in the third row.
    const std::vector<row> rows = {
        {"launcher, XDG_STATE_HOME",
         {BV_TEST_LAUNCHER, "--auto-actualizar", "--carpeta", h.root.at("none")},
         "XDG_STATE_HOME=" + h.root.at("state"),
         h.root.at("state") + "/brimvale/BVLauncher.log",
         "[auto] " + h.root.at("none") + " no es una instalacion\n",
         launcher_head},
        {"launcher, relative XDG_STATE_HOME",
         {BV_TEST_LAUNCHER, "--auto-actualizar", "--carpeta", h.root.at("none")},
         "XDG_STATE_HOME=state",
         h.home + "/.local/state/brimvale/BVLauncher.log",
         "[auto] " + h.root.at("none") + " no es una instalacion\n",
         launcher_head},
        {"game, no XDG_STATE_HOME",
         {game, "--disc", nope},
         "XDG_STATE_HOME=",
         h.home + "/.local/state/brimvale/brimvale.log",
         "[disc] cannot open the sheet \"" + nope + "\": no such file",
         {"[hle] brimvale " BV_GAME_VERSION, "[hle] arguments: --disc " + nope, "[hle] disc: " + nope}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The first run makes the log and the second has to move it to ".1" and start a new one;
        // the checks in the loop hold for both.
        for (int run = 0; run < 2; run++) {
            lc::run_result res =
                lc::run(r.argv, {r.state, "LANG=C", "BV_NODIALOGS=1", "SDL_VIDEODRIVER=offscreen"});
            EXPECT_NE(res.err.find(r.line), std::string::npos) << "still on the terminal: " << res.err;
            std::string log = file_text(r.log);
            size_t at = log.find(r.line);
            ASSERT_NE(at, std::string::npos) << log;
            // "YYYY-MM-DD HH:MM:SS.mmm " before the line.
            size_t start = log.rfind('\n', at);
            // The start of the line that was found: one past the line break before it, or 0 when
            // it is the first line of the file.
            start = start == std::string::npos ? 0 : start + 1;
            // The stamp's length: 10 for the date, a blank, 8 for the time, a point, 3 for the
            // milliseconds and a blank make 24. The line itself has to follow directly.
            ASSERT_EQ(at - start, 24u) << log;
            // Counted from the line's start, position 4 is the first '-', 10 the blank after the
            // date, 13 the first ':' and 19 the point before the milliseconds.
            EXPECT_TRUE(log[start + 4] == '-' && log[start + 10] == ' ' && log[start + 13] == ':' &&
                        log[start + 19] == '.')
                << log.substr(start, 24);
            std::istringstream lines(log);
            for (const std::string &want : r.head) {
                std::string got;
                std::getline(lines, got);
                // Cuts off the 24 characters of the stamp and compares as many as want has, so a
                // log line may go on after the wanted text. A line too short for a stamp is
                // compared whole, which shows it in the failure.
                EXPECT_EQ(got.size() > 24 ? got.substr(24, want.size()) : got, want) << log;
            }
            // The launcher's first lines are the log's alone.
            if (r.head[0].rfind("[launcher]", 0) == 0) {
                EXPECT_EQ(res.err.find("[launcher]"), std::string::npos);
            }
        }
        EXPECT_NE(file_text(r.log + ".1").find(r.line), std::string::npos) << "the run before";
        // Two of the rows write below this folder; removing it lets the next one start without
        // older logs.
        bv_fs_remove_tree((h.home + "/.local/state").c_str());
    }
}

// The running program's log survives starts that are refused while it runs. A game that runs holds
// its log and its saves folder (here a child that starts the log and takes the folder's lock, as the
// game does); two more starts of the real game on that folder are refused, and they move and write
// nothing of the log: each says so in one line beside its refusal. A launcher window that runs keeps
// its log through a second window's start (refused before its log starts, with its one line) and an
// unattended run beside it (which writes no log file and says so).
TEST(ProgramLogs, StartsRefusedWhileOneRunsLeaveItsLogAlone) {
    // The child and the test talk through two pipes: one byte on ready says that the child holds
    // the log and the folder, one byte on go tells it to write its last line and end. What the
    // refused starts did is judged from the files afterwards.
    lc::temp_home h;
    const std::string game = std::string(BV_TEST_PROGRAM_DIR) + "/brimvale";
    const std::string state = h.root.at("state"), logs = state + "/brimvale", cwd = h.root.at("game");
    const std::string nope = h.root.at("nope.cue");
    ASSERT_EQ(bv_fs_mkdirs((cwd + "/saves").c_str()), 1);
    int ready[2], go[2];
    // O_CLOEXEC keeps the pipe ends out of the programs started below. One that inherited go's
    // writing end would hold it open, and the child would not notice when the test closes its own.
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
    // Text still in a buffer would be copied by fork and then written twice, since the child
    // leaves through exit, which flushes.
    std::fflush(nullptr);
    const pid_t running = fork();
    if (running == 0) {
        close(ready[0]);
        // The child has to give up its own copy of the writing end, or its read on go could not
        // see the end of the pipe when the test stops early.
        close(go[1]);
        // Before the log starts, so that the child's lines go to a file that a failure can show
        // and not into the test's own output.
        if (!freopen(h.root.at("running.txt").c_str(), "w", stderr)) _exit(9);
        // A last resort: SIGALRM ends the child after 60 s if the test hangs.
        alarm(60);
        // After the fork, so it changes the child's environment and not the test's.
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        // Both have to be held before the ready byte goes out, or the starts below might not be
        // refused. The codes 9, 8 and 7 tell at which step the child gave up.
        if (!bv_log_start("brimvale", nullptr, 0) || bv_fs_lock_folder((cwd + "/saves").c_str()) < 0)
            _exit(8);
        std::fprintf(stderr, "[test] the running game's first line\n");
        char c = 1;
        // Blocks here for as long as the test wants a running game. A read of 0 bytes means that
        // the test closed the pipe without the go byte, and the child then ends without its last
        // line.
        if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(7);
        std::fprintf(stderr, "[test] the running game's last line\n");
        // exit and not _exit: the exit handlers run and the buffers are flushed, as at the normal
        // end of a program.
        exit(0);
    }
    // Without this the read for the ready byte would wait for good if the child died early,
    // because the test itself would keep the writing end open.
    close(ready[1]);
    close(go[0]);
    // The running one ends when the test does, also when it stops early.
    struct ender {
        pid_t pid;
        int go, ready;
        // Closing go wakes a child that still waits in its read, so the waitpid after it can
        // finish. The members are set to -1, which makes a second call, such as the destructor's
        // after an explicit one, do nothing and return -1.
        int end() {
            if (go >= 0) close(go);
            if (ready >= 0) close(ready);
            go = ready = -1;
            int st = -1;
            if (pid > 0) waitpid(pid, &st, 0);
            pid = -1;
            return st;
        }
        ~ender() { end(); }
    } guard{running, go[1], ready[0]};
    // Checked after the guard exists, so the pipes are closed even when fork failed; end() skips
    // its wait for a pid that is not positive.
    ASSERT_GT(running, 0);
    char c = 0;
    // Gives 0 and not 1 when the child ended before it was ready; its own file then says why.
    ASSERT_EQ(read(ready[0], &c, 1), 1) << file_text(h.root.at("running.txt"));
    const std::string held = "[log] no log file for this start: another brimvale (process " +
                             std::to_string(running) + ") runs and writes " + logs +
                             "/brimvale.log, which is left as it is; the lines are on the terminal only\n";
    // Twice, because one refused start could already have moved the log and the second would then
    // move it again.
    for (int start = 0; start < 2; start++) {
        SCOPED_TRACE(start);
        // Runs in cwd, whose saves folder is the one that the child has locked.
        lc::run_result r = lc::run(
            {game, "--disc", nope},
            {"XDG_STATE_HOME=" + state, "LANG=C", "BV_NODIALOGS=1", "SDL_VIDEODRIVER=offscreen"}, cwd);
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_EQ(r.err.rfind(held, 0), 0u) << r.err;
        EXPECT_TRUE(lc::contains(r.err, "[hle] another copy of the game is running on the saves folder"))
            << r.err;
    }
    c = 1;
    // A byte already in the pipe can still be read after the writing end is closed, so the child
    // gets it although end() closes the pipe right away.
    ASSERT_EQ(write(go[1], &c, 1), 1);
    int st = guard.end();
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    const std::string log = file_text(logs + "/brimvale.log");
    EXPECT_TRUE(lc::contains(log, "[test] the running game's first line\n")) << log;
    EXPECT_TRUE(lc::contains(log, "[test] the running game's last line\n")) << log;
    // "[hle]" marks lines of the real game. The child writes none, so one in this file would come
    // from a refused start.
    EXPECT_FALSE(lc::contains(log, "[hle]")) << log;
    // A refused start must not move the log aside either.
    EXPECT_FALSE(lc::exists(logs + "/brimvale.log.1")) << file_text(logs + "/brimvale.log.1");
    // Once it has ended, the next start has the log: the ended one's file is the one before.
    lc::run_result after =
        lc::run({game, "--disc", nope}, {"XDG_STATE_HOME=" + state, "LANG=C", "BV_NODIALOGS=1"}, cwd);
    EXPECT_FALSE(lc::contains(after.err, "[log]")) << after.err;
    // The same text to the last byte: the next start renamed the finished log and added nothing to
    // it.
    EXPECT_EQ(file_text(logs + "/brimvale.log.1"), log);

    // The launcher's window: its log holds its first lines once its lock is taken.
    const std::string none = h.root.at("none"), first_err = h.root.at("window.txt");
    const std::vector<std::string> env = {"LANG=C", "SDL_VIDEODRIVER=offscreen", "XDG_STATE_HOME=" + state};
    const pid_t window = lc::spawn({BV_TEST_LAUNCHER, "--prueba", "--carpeta", none}, env, "", first_err);
    ASSERT_GT(window, 0);
    const std::string launcher_log = logs + "/BVLauncher.log";
    // This is the last of the launcher's first lines, so once it is there the log is started and
    // held. The result is judged later, after the window has been ended.
    const bool up = lc::wait_for_text(launcher_log, "[launcher] disc: ", 30000);
    lc::run_result second =
        lc::run({"/usr/bin/timeout", "-s", "KILL", "20", BV_TEST_LAUNCHER, "--prueba"}, env);
    // An unattended run is not turned away by the open window; it does its work and goes without a
    // log file.
    lc::run_result beside = lc::run({BV_TEST_LAUNCHER, "--auto-actualizar", "--carpeta", none}, env);
    kill(window, SIGTERM);
    waitpid(window, &st, 0);
    // Only now may the test stop: the window was ended and reaped just before.
    ASSERT_TRUE(up) << file_text(first_err);
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(second.err, "BVLauncher is already running: its window comes to the front.\n");
    EXPECT_EQ(beside.err.rfind("[log] no log file for this start: another BVLauncher (process " +
                                   std::to_string(window) + ") runs and writes " + launcher_log +
                                   ", which is left as it is; the lines are on the terminal only\n",
                               0),
              0u)
        << beside.err;
    const std::string text = file_text(launcher_log);
    EXPECT_TRUE(lc::contains(text, "[launcher] arguments: --prueba --carpeta " + none + "\n")) << text;
    // The unattended run's arguments would be the first trace of it in the window's log.
    EXPECT_FALSE(lc::contains(text, "--auto-actualizar")) << text;
    EXPECT_FALSE(lc::exists(launcher_log + ".1")) << file_text(launcher_log + ".1");
}

// Where no log file can be made, one line on the terminal says why, for both programs: the state
// folder a regular file, or no path from the root to put it under.
TEST(ProgramLogs, WithoutAFolderForTheLogOneLineSaysWhy) {
    lc::temp_home h;
    const std::string game = std::string(BV_TEST_PROGRAM_DIR) + "/brimvale";
    // A regular file where the state folder should be, so that no folder can be made below it.
    const std::string file = h.root.at("state-file"), nope = h.root.at("nope.cue");
    ASSERT_TRUE(lc::put(file, "not a folder"));
    const std::string not_a_folder = "[log] no log file: the folder " + file + "/brimvale cannot be made (" +
                                     file + " is not a folder); going on without one\n";
    const std::string no_root =
        "[log] no log file: neither XDG_STATE_HOME nor HOME is a path from the root; going on without one\n";
    struct row {
        const char *name;
        std::vector<std::string> argv, env;
        std::string line;
    };
    const std::vector<std::string> launcher = {BV_TEST_LAUNCHER, "--auto-actualizar", "--carpeta",
                                               h.root.at("none")};
    const std::vector<row> rows = {
        {"game, XDG_STATE_HOME a file", {game, "--disc", nope}, {"XDG_STATE_HOME=" + file}, not_a_folder},
        {"launcher, XDG_STATE_HOME a file", launcher, {"XDG_STATE_HOME=" + file}, not_a_folder},
        {"game, HOME relative", {game, "--disc", nope}, {"XDG_STATE_HOME=", "HOME=home"}, no_root},
        {"launcher, no HOME", launcher, {"XDG_STATE_HOME=relative", "HOME="}, no_root},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> env = r.env;
        // Added behind the row's own entries, which name other variables, so neither group changes
        // the other.
        env.insert(env.end(), {"LANG=C", "BV_NODIALOGS=1", "SDL_VIDEODRIVER=offscreen"});
        // Runs inside the temporary folder: if a program used a relative HOME or XDG_STATE_HOME
        // after all, what it makes would land there.
        lc::run_result res = lc::run(r.argv, env, h.root.path);
        // The line must come before anything else the program prints; what follows it is not
        // looked at.
        EXPECT_EQ(res.err.rfind(r.line, 0), 0u) << res.err;
        // The file in the way is neither replaced nor written to.
        EXPECT_EQ(file_text(file), "not a folder");
    }
}

// A size limit for files (ulimit -f) does not end either program by its signal: the write fails, and
// what stopped says so with the cause. The game, whose settings file past 1 MiB is rewritten at once,
// says that the settings and the log could not be written and leaves no temporary; an install that
// cannot copy the launcher (9 MiB, past the 1 MiB limit) names the file and the cause and leaves
// nothing it made. The programs run with SIGXFSZ at its default action, as a shell starts them.
TEST(FileSizeLimit, TheWriteFailsWithItsCauseAndLeavesNothingHalfWritten) {
    // Two parts with two limits, both in bytes: 200 for the game, which neither its settings nor
    // its log fits into, and 1 MiB for the install, which is enough for small files but not for
    // the launcher's copy.
    lc::temp_home h;
    const std::string game = std::string(BV_TEST_PROGRAM_DIR) + "/brimvale";
    const std::string state = h.root.at("state"), cwd = h.root.at("game"), nope = h.root.at("nope.cue");
    std::string big;
    while (big.size() <= (1u << 20)) big += "# a comment line to make the file large\n";
    // The loop above stops past 1,048,576 bytes, so the game finds its settings too large and
    // rewrites them at the start, where the write then fails.
    ASSERT_TRUE(lc::put(cwd + "/saves/port.cfg", big));
    const std::string limit_why = "(the file would pass the size limit for files)";
    lc::run_result r = lc::run_with_file_limit(
        {game, "--disc", nope},
        {"XDG_STATE_HOME=" + state, "LANG=C", "BV_NODIALOGS=1", "SDL_VIDEODRIVER=offscreen"}, cwd, 200);
    // 1 is the game's own code for the disc it cannot open. A program ended by the signal would
    // give 128 + 25 = 153.
    EXPECT_EQ(r.code, 1) << "153: ended by SIGXFSZ\n" << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[hle] cannot write saves/port.cfg " + limit_why + "\n")) << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[log] " + state + "/brimvale/brimvale.log takes no more lines " +
                                        limit_why + "; they are on the terminal only\n"))
        << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[disc] cannot open the sheet")) << "the game went on: " << r.err;
    std::vector<std::string> left;
    for (const auto &e : std::filesystem::directory_iterator(cwd + "/saves"))
        left.push_back(e.path().filename());
    // The large file is kept under this name and is the only entry: neither a new port.cfg nor a
    // temporary is left beside it.
    EXPECT_EQ(left, std::vector<std::string>{"port.cfg.too-large"});

    const std::string setup = h.root.at("setup"), inst = h.root.at("inst");
    ASSERT_EQ(bv_fs_mkdirs(setup.c_str()), 1);
    // The install copies from the folder its program lies in, so the launcher is put there with a
    // small game file. This copy is made by the test itself, which has no limit.
    ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (setup + "/BVLauncher").c_str()), 1);
    ASSERT_TRUE(lc::put(setup + "/brimvale", "game", 0755));
    // If the launcher were smaller than the limit its copy would succeed and the checks below
    // would test nothing.
    ASSERT_GT(bv_fs_size((setup + "/BVLauncher").c_str()), 1 << 20);
    // LANG=C and an empty LANGUAGE give the English messages compared below. The video driver's
    // name does not exist, so the install has to manage without a window.
    r = lc::run_with_file_limit({setup + "/BVLauncher", "--auto", "--carpeta", inst},
                                {"XDG_STATE_HOME=" + state, "LANG=C",
                                 "LANGUAGE=", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=none_such"},
                                "", 1u << 20);
    EXPECT_NE(r.code, 0) << r.err;
    // Codes from 128 up stand for an end by a signal; a failure that the launcher reports itself
    // lies below.
    EXPECT_LT(r.code, 128) << "ended by a signal\n" << r.err;
    EXPECT_TRUE(lc::contains(r.err, "could not copy BVLauncher: the file would pass the size limit for files "
                                    "(what was copied has been removed)"))
        << r.err;
    // Checked apart from the folder, so that a failure tells whether the half-made copy itself was
    // left behind.
    EXPECT_FALSE(lc::exists(inst + "/BVLauncher.new"));
    EXPECT_FALSE(lc::exists(inst)) << "the folder the install made is removed";
}

}  // namespace
