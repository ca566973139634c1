// Desktop entries: where they go, what they hold, that the desktop's own rules read them back to the
// same program and folder, and the uninstall entry.
#include <gtest/gtest.h>

#include <cstring>

#include "launcher/core/install_dir.h"
#include "launcher/core/program_copy.h"
#include "host/bv_start.h"
#include "launcher/core/shortcuts.h"
#include "lc_support.h"

namespace {

// The value of a key of an entry file (first occurrence), or "<none>".
std::string entry_value(const std::string &file, const std::string &key) {
    std::string text = file_text(file);
    size_t p = 0;
    while (p < text.size()) {
        size_t end = text.find('\n', p);
        std::string line = text.substr(p, end == std::string::npos ? std::string::npos : end - p);
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        if (end == std::string::npos) break;
        p = end + 1;
    }
    return "<none>";
}

// The Desktop Entry reading of a string value: \s \n \t \r \\ escapes.
std::string unescape_string(const std::string &v) {
    std::string out;
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            char c = v[++i];
            out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        } else {
            out += v[i];
        }
    }
    return out;
}

// The Desktop Entry reading of an Exec value into arguments (quoting and the %% field code).
std::vector<std::string> exec_args(const std::string &value) {
    std::string v = unescape_string(value);
    std::vector<std::string> args;
    std::string cur;
    bool in_arg = false, quoted = false;
    for (size_t i = 0; i < v.size(); i++) {
        char c = v[i];
        if (quoted) {
            if (c == '\\' && i + 1 < v.size() && std::strchr("\"`$\\", v[i + 1]))
                cur += v[++i];
            else if (c == '"')
                quoted = false;
            else
                cur += c;
        } else if (c == ' ') {
            if (in_arg) args.push_back(cur);
            cur.clear();
            in_arg = false;
        } else if (c == '"') {
            quoted = in_arg = true;
        } else {
            cur += c;
            in_arg = true;
        }
    }
    if (in_arg) args.push_back(cur);
    for (std::string &a : args) {
        std::string r;
        for (size_t i = 0; i < a.size(); i++) {
            if (a[i] == '%' && i + 1 < a.size() && a[i + 1] == '%') i++;
            r += a[i];
        }
        a = r;
    }
    return args;
}

int validate(const std::string &file) {
    // Its findings go to standard output; both streams are taken.
    lc::run_result r = lc::run({"/bin/sh", "-c", "exec \"$0\" \"$1\" 1>&2", BV_TEST_DESKTOP_VALIDATE, file});
    EXPECT_EQ(r.err, "") << file;
    return r.code;
}

mode_t mode_of(const std::string &f) {
    struct stat st;
    return stat(f.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST(Shortcuts, PlacesInTestAndNormalMode) {
    ASSERT_EQ(access(BV_TEST_DESKTOP_VALIDATE, X_OK), 0)
        << "desktop-file-validate is needed (scripts/setup.sh)";
    lc::temp_home h;
    std::string inst = h.root.at("games/Brimvale HD Remaster");
    bv_fs_mkdirs(inst.c_str());
    std::string err;
    g_opt.prueba = true;
    ASSERT_TRUE(CreateShortcuts(inst, true, true, &err));
    std::string desk = inst + "/_accesos_prueba/Escritorio/Brimvale HD Remaster.desktop";
    std::string menu = inst + "/_accesos_prueba/Menu Inicio/Brimvale HD Remaster.desktop";
    for (const std::string &f : {desk, menu}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(validate(f), 0);
        EXPECT_EQ(mode_of(f), 0755u);
        EXPECT_EQ(entry_value(f, "Name"), "Brimvale HD Remaster");
    }
    EXPECT_FALSE(lc::exists(h.home + "/Desktop")) << "test mode touches no real place";
    EXPECT_FALSE(lc::exists(h.data + "/applications"));
    ASSERT_TRUE(CreateShortcuts(inst, true, true, &err)) << "a second time overwrites";
    RemoveShortcuts(inst);
    EXPECT_FALSE(lc::exists(inst + "/_accesos_prueba"));

    g_opt.prueba = false;
    ASSERT_TRUE(CreateShortcuts(inst, true, false, &err));
    EXPECT_TRUE(lc::exists(h.home + "/Desktop/Brimvale HD Remaster.desktop"));
    EXPECT_FALSE(lc::exists(h.data + "/applications/Brimvale HD Remaster.desktop")) << "desktop only";
    lc::put(h.config + "/user-dirs.dirs",
            "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n");
    ASSERT_TRUE(CreateShortcuts(inst, true, true, &err));
    EXPECT_TRUE(lc::exists(h.home + "/Escritorio/Brimvale HD Remaster.desktop"));
    EXPECT_TRUE(lc::exists(h.data + "/applications/Brimvale HD Remaster.desktop"));
    EXPECT_TRUE(CreateShortcuts(inst, false, false, &err)) << "none requested";
    RemoveShortcuts(inst);
    EXPECT_FALSE(lc::exists(h.home + "/Escritorio/Brimvale HD Remaster.desktop"));
    EXPECT_FALSE(lc::exists(h.data + "/applications/Brimvale HD Remaster.desktop"));
    EXPECT_TRUE(lc::exists(h.home + "/Desktop/Brimvale HD Remaster.desktop")) << "only the current desktop's";
}

TEST(Shortcuts, ExecAndPathLeadBackToTheLauncher) {
    lc::temp_home h;
    g_opt.prueba = true;
    for (const char *name : {"with blank", "100%", "say \"hi\"", "$HOME", "back`tick`", "back\\slash", "it's",
                             " lead", "ñandú"}) {
        SCOPED_TRACE(name);
        std::string inst = h.root.at(std::string("games/") + name);
        bv_fs_mkdirs(inst.c_str());
        bv_fs_copy(BV_TEST_ECHO, (inst + "/BVLauncher").c_str());
        std::string err;
        ASSERT_TRUE(CreateShortcuts(inst, true, true, &err));
        ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
        std::string menu = inst + "/_accesos_prueba/Menu Inicio/Brimvale HD Remaster.desktop";
        EXPECT_EQ(validate(menu), 0);
        EXPECT_EQ(validate(UninstallEntryPath(inst)), 0);
        // Test mode writes nothing into the real applications folder.
        EXPECT_FALSE(lc::exists(h.data + "/applications"));
        struct want {
            std::string file;
            std::vector<std::string> args;
        };
        for (const want &w :
             {want{menu, {}}, want{UninstallEntryPath(inst), {"--desinstalar", "--prueba"}}}) {
            std::vector<std::string> argv = exec_args(entry_value(w.file, "Exec"));
            std::string cwd = unescape_string(entry_value(w.file, "Path"));
            ASSERT_FALSE(argv.empty());
            EXPECT_EQ(argv[0], inst + "/BVLauncher");
            EXPECT_EQ(cwd, inst);
            std::string rec = h.root.at("rec");
            bv_fs_remove(rec.c_str());
            lc::run_result r = lc::run(argv, {"BV_ECHO_OUT=" + rec}, cwd);
            EXPECT_EQ(r.code, 0);
            std::vector<std::string> got = lc::echo_values(rec, "arg");
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), w.args);
            EXPECT_EQ(lc::echo_values(rec, "cwd"), std::vector<std::string>{inst});
        }
        EXPECT_EQ(unescape_string(entry_value(UninstallEntryPath(inst), "X-BV-InstallLocation")), inst);
        // The menu entry starts the launcher, whose window (and the game's) has this class; the
        // uninstall entry opens only a box, which has none of ours: neither its StartupWMClass nor its
        // file name may be the windows' class, or a dock shows the running game as "Uninstall ...".
        EXPECT_EQ(entry_value(menu, "StartupWMClass"), BV_WINDOW_CLASS) << "the windows' class";
        EXPECT_EQ(entry_value(UninstallEntryPath(inst), "StartupWMClass"), "<none>");
    }
}

TEST(Shortcuts, ControlCharactersNonUtf8NamesAndBadVersionsNeverReachAnEntry) {
    lc::temp_home h;
    g_es = 0;
    std::string err;
    // A control character, and a name in Latin-1 (entry values must be UTF-8 text).
    for (const char *name : {"games/bad\nExec=evil", "games/a\xf1o"}) {
        SCOPED_TRACE(name);
        std::string inst = h.root.at(name);
        bv_fs_mkdirs(inst.c_str());
        g_opt.prueba = true;
        err.clear();
        EXPECT_FALSE(CreateShortcuts(inst, true, true, &err));
        EXPECT_EQ(err, "could not create the shortcuts");
        EXPECT_FALSE(lc::exists(inst + "/_accesos_prueba/Escritorio/Brimvale HD Remaster.desktop"));
        err.clear();
        EXPECT_FALSE(RegisterUninstall(inst, "0.1.0", &err));
        EXPECT_EQ(err, "could not register the uninstaller");
    }
    std::string good = h.root.at("games/good");
    bv_fs_mkdirs(good.c_str());
    for (const char *v : {"0.1.0\nExec=evil", "0.1", "1.2.3.4", "", "0.1.0 ", "123456.0.0"}) {
        SCOPED_TRACE(v);
        err.clear();
        EXPECT_FALSE(RegisterUninstall(good, v, &err));
        EXPECT_EQ(err, "could not register the uninstaller");
    }
    EXPECT_FALSE(lc::exists(UninstallEntryPath(good)));
}

TEST(Shortcuts, RelativeHomeValuesAreNeverUsed) {
    lc::temp_home h;
    h.set("HOME", "relative/home");
    h.set("XDG_DATA_HOME", "relative/share");
    h.set("XDG_CONFIG_HOME", "relative/config");
    // Either the user database's home folder or nothing: never a folder below the working folder.
    for (const std::string &d :
         {HomeDir(), XdgDataHome(), DesktopDir("/x"), StartMenuDir("/x"), UninstallEntryPath("/x")}) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(d.empty() || d[0] == '/');
        EXPECT_EQ(d.find("relative"), std::string::npos);
    }
}

TEST(Shortcuts, UninstallEntry) {
    lc::temp_home h;
    std::string inst = h.root.at("games/b");
    lc::put(inst + "/brimvale", std::string(1000, 'g'));
    lc::put(inst + "/sub/deeper/file", std::string(500, 'f'));
    ASSERT_EQ(symlink("/usr", (inst + "/link").c_str()), 0);  // not followed when measuring
    std::string err;
    // An update when no entry exists makes none.
    UpdateUninstallVersion(inst, "0.2.0");
    EXPECT_FALSE(lc::exists(UninstallEntryPath(inst)));

    ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
    std::string e = UninstallEntryPath(inst);
    EXPECT_EQ(e, h.data + "/applications/BrimvaleHDRemaster-Uninstall.desktop");
    EXPECT_NE(e.substr(e.rfind('/') + 1), std::string(BV_WINDOW_CLASS) + ".desktop");
    EXPECT_EQ(validate(e), 0);
    EXPECT_EQ(entry_value(e, "Name"), "Uninstall Brimvale HD Remaster");
    EXPECT_EQ(entry_value(e, "X-BV-DisplayVersion"), "0.1.0");
    EXPECT_EQ(entry_value(e, "X-BV-Publisher"), "Quorvik");
    EXPECT_EQ(entry_value(e, "X-BV-EstimatedSizeKiB"), "1") << "1,500 bytes";
    EXPECT_EQ(exec_args(entry_value(e, "Exec")),
              (std::vector<std::string>{inst + "/BVLauncher", "--desinstalar"}));
    std::string before = file_text(e);
    UpdateUninstallVersion(inst, "0.3.1");
    EXPECT_EQ(entry_value(e, "X-BV-DisplayVersion"), "0.3.1");
    std::string after = file_text(e);
    after.replace(after.find("0.3.1"), 5, "0.1.0");
    EXPECT_EQ(after, before) << "only the version changes";
    EXPECT_FALSE(lc::exists(e + ".new"));
    UpdateUninstallVersion(inst, "bad\nversion");
    EXPECT_EQ(entry_value(e, "X-BV-DisplayVersion"), "0.3.1");

    // Test mode has its own entry; the real one stays.
    g_opt.prueba = true;
    ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
    std::string te = UninstallEntryPath(inst);
    EXPECT_EQ(te, inst + "/_accesos_prueba/applications/BrimvaleHDRemaster_PRUEBA.desktop");
    EXPECT_EQ(entry_value(te, "Name"), "Uninstall Brimvale HD Remaster (PRUEBA)");
    EXPECT_EQ(exec_args(entry_value(te, "Exec")).back(), "--prueba");
    UnregisterUninstall(inst);
    EXPECT_FALSE(lc::exists(te));
    EXPECT_TRUE(lc::exists(e));
    g_opt.prueba = false;
    UnregisterUninstall(inst);
    EXPECT_FALSE(lc::exists(e));

    // The entry of an earlier version, named like the windows' class, is written anew under the new
    // name by the next update and goes; another installation's entry of that name stays.
    std::string old = h.data + "/applications/" BV_WINDOW_CLASS ".desktop";
    ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
    ASSERT_EQ(rename(e.c_str(), old.c_str()), 0);
    UpdateUninstallVersion(inst, "0.4.0");
    EXPECT_FALSE(lc::exists(old));
    EXPECT_EQ(entry_value(e, "X-BV-DisplayVersion"), "0.4.0");
    ASSERT_EQ(rename(e.c_str(), old.c_str()), 0);
    UnregisterUninstall(inst);
    EXPECT_FALSE(lc::exists(old)) << "removed with the installation";
    std::string other = h.root.at("games/other");
    ASSERT_TRUE(RegisterUninstall(other, "0.1.0", &err));
    ASSERT_EQ(rename(e.c_str(), old.c_str()), 0);
    ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
    UnregisterUninstall(inst);
    EXPECT_TRUE(lc::exists(old)) << "another installation's entry";
}

}  // namespace

namespace {

// An install from the folder the build lays out: the entries' icon is a PNG that exists, and the
// uninstall entry shows in the menu (the wizard says it is there).
TEST(Shortcuts, AnInstallFromTheProgramFolderLeavesAVisibleEntryWithItsIcon) {
    ASSERT_EQ(access(BV_TEST_DESKTOP_VALIDATE, X_OK), 0)
        << "desktop-file-validate is needed (scripts/setup.sh)";
    lc::temp_home h;
    g_opt.prueba = true;
    std::string inst = h.root.at("games/Brimvale");
    BvTask task;
    bv_task_init(&task);
    ASSERT_TRUE(CopyProgramFilesFrom(BV_TEST_PROGRAM_DIR, inst, &task));
    bv_task_free(&task);
    std::string err;
    ASSERT_TRUE(CreateShortcuts(inst, true, true, &err));
    ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
    for (const std::string &f :
         {inst + "/_accesos_prueba/Escritorio/Brimvale HD Remaster.desktop",
          inst + "/_accesos_prueba/Menu Inicio/Brimvale HD Remaster.desktop", UninstallEntryPath(inst)}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(validate(f), 0);
        std::string icon = unescape_string(entry_value(f, "Icon"));
        EXPECT_EQ(file_text(icon).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << icon;
    }
    EXPECT_EQ(entry_value(UninstallEntryPath(inst), "NoDisplay"), "<none>");
    EXPECT_EQ(entry_value(UninstallEntryPath(inst), "Hidden"), "<none>");
}

}  // namespace
