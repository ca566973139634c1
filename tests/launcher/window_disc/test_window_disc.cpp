// The launcher window's disc page on a small synthetic disc of the test's own facts: refused images,
// imports with and without all their music, the no-music popup, a cancelled import, the disc data in
// place and in use until a new import has succeeded, and a disc an older launcher left aside brought
// back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "apply_support.h"
#include "disc/bv_disc.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "launcher/ui/ui.h"
#include "lc_support.h"
#include "tests/disc/disc_fixture.h"
#include "update/bv_net.h"
#include "window_support.h"

namespace {

bool same_colour(const ImVec4 &a, const ImVec4 &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

const UiText *find_text(const std::string &part) {
    const UiText *found = nullptr;
    for (const UiText &t : g_ui_texts)
        if (t.text.find(part) != std::string::npos) found = &t;
    return found;
}

void wait_until(ui_script &s, const std::string &name, std::function<bool()> cond) {
    auto frames = std::make_shared<int>(0);
    size_t back = s.last_click, self = s.steps.size();
    ui_script *sp = &s;
    s.add(name, [sp, cond, frames, back, self](sdlx_ui *) {
        if (cond()) return true;
        if (++*frames % 30 == 0 && back != SIZE_MAX) sp->again(back, self);
        return false;
    });
}

void step(ui_script &s, const std::string &name, std::function<void()> f) {
    s.add(name, [f](sdlx_ui *) {
        f();
        return true;
    });
}

// ---- The disc page -----------------------------------------------------------------------------

// A small disc of the test facts: a 40-sector data track and audio tracks of 3 sectors each, in one
// BIN; the sheet lists them.
struct test_disc {
    bv_disc_facts facts{"QT-40712", "V1.002", 40, nullptr, nullptr, 0};
    void write(const std::string &dir, const std::string &stem, int audio, const char *cue_ext = ".cue",
               const char *label = "KELDAR SYSTEM  QT-40712  V1.002") {
        std::vector<uint8_t> iso = iso_build({{"0KRNL.BIN;1", std::vector<uint8_t>(3000, 7)}}, label, 40);
        std::vector<uint8_t> bin = wrap_2352(iso);
        bin.resize(bin.size() + (size_t)audio * 3 * 2352, 5);
        bv_fs_mkdirs(dir.c_str());
        write_bytes(dir + "/" + stem + ".bin", bin);
        std::string text = "FILE \"" + stem + ".bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n";
        for (int t = 0; t < audio; t++) {
            uint32_t f = 40 + (uint32_t)t * 3;
            char line[96];
            std::snprintf(line, sizeof line, "  TRACK %02d AUDIO\n    INDEX 01 %02u:%02u:%02u\n", t + 2,
                          f / 4500, f / 75 % 60, f % 75);
            text += line;
        }
        write_text(dir + "/" + stem + cue_ext, text);
    }
};

struct DiscPage : ::testing::Test {
    lc::temp_home h;
    test_disc disc;
    std::string inst, images;
    void SetUp() override {
        g_opt = Options();
        bv_net_set_base("https://127.0.0.1:9/bv/");
        bv_disc_facts_use(&disc.facts);
        inst = make_install(h, "inst");
        lc::put(inst + "/datos/bv.cue", "old sheet");
        lc::put(inst + "/datos/old.txt", "previous import");
        images = h.root.at("images");
        disc.write(images, "full", 23);
        disc.write(images, "short", 22);
        disc.write(images, "caps", 23, ".CUE");
        disc.write(images, "track01", 23);
        std::remove((images + "/track01.bin").c_str());
        disc.write(images, "track01", 23);
        lc::put(images + "/nobin.cue",
                "FILE \"gone.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
        lc::put(images + "/lone.iso", std::string(2048 * 20, '\0'));
        lc::put(images + "/empty.cue", "\n \r\n");
        disc.write(images, "other", 2, ".cue", "KELDAR SYSTEM  QT-40799  V1.002");
        g_opt.carpeta = inst;
    }
    void TearDown() override { bv_disc_facts_use(nullptr); }
    bool old_data_in_place() {
        return file_text(inst + "/datos/old.txt") == "previous import" &&
               file_text(inst + "/datos/bv.cue") == "old sheet" && !lc::exists(inst + "/datos_anterior");
    }
};

TEST_F(DiscPage, RefusedImagesLeaveTheDiscDataAlone) {
    std::map<std::string, std::string> before = lc::tree(inst);
    struct row {
        const char *name;
        std::string picked;
        std::string error;
    };
    const std::vector<row> rows = {
        {"a lone .iso", images + "/lone.iso",
         "Choose the .cue file of the image: the game's music is CD audio tracks and only the .cue describes "
         "them. A "
         "plain .iso is not enough."},
        {"missing .bin files", images + "/nobin.cue",
         "Cannot read that image (are the .bin files next to the .cue?)."},
        {"an empty sheet", images + "/empty.cue",
         "That .cue is empty: choose the .cue that came with your image's .bin files."},
        // Refused at once, before the question about its missing music tracks.
        {"another disc, short of music", images + "/other.cue",
         "That image is not Brimvale (USA) or it is damaged: its data track does not match."},
    };
    std::vector<std::string> errors(rows.size());
    std::vector<bool> no_job(rows.size());
    ui_script s;
    s.click("Disc");
    s.wait_page(PAGE_DISC);
    for (size_t i = 0; i < rows.size(); i++) {
        step(s, rows[i].name, [&, i] {
            DiscPicked(rows[i].picked);
            errors[i] = A->error;
            no_job[i] = A->job == JOB_NONE && !A->nomusic_request;
        });
    }
    // "Choose another image" leaves the disc data in place and in use while the picker is open (a
    // launcher ended then leaves it so); picking a sheet without its .bin files changes nothing.
    bool in_place = false;
    step(s, "start in the images", [&] {
        A->disc_image = images + "/full.cue";
        A->error.clear();
    });
    s.click("Choose another image (.cue)...");
    wait_until(s, "picker", [&] {
        in_place = old_data_in_place();
        return PickerOpen() && find_button("nobin.cue") && !find_button("lone.iso");
    });
    s.click("nobin.cue");
    std::string picked_error;
    wait_until(s, "rejected", [&] {
        picked_error = A->error;
        return !PickerOpen() && !picked_error.empty();
    });
    // Cancelling the picker after "Choose another image" leaves it too.
    bool in_place_again = false;
    s.click("Choose another image (.cue)...");
    wait_until(s, "picker again", [&] {
        in_place_again = old_data_in_place();
        return PickerOpen() && find_button("Cancel");
    });
    s.click("Cancel");
    bool in_place_after_cancel = false;
    wait_until(s, "cancelled", [&] {
        in_place_after_cancel = old_data_in_place() && drawn("The disc data is already in the game folder.");
        return !PickerOpen();
    });
    s.click("Back");
    s.wait_page(PAGE_LAUNCHER);
    bool in_place_after_back = false;
    step(s, "after Back", [&] { in_place_after_back = old_data_in_place(); });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    for (size_t i = 0; i < rows.size(); i++) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(errors[i], rows[i].error);
        EXPECT_TRUE(no_job[i]);
    }
    EXPECT_TRUE(in_place);
    EXPECT_EQ(picked_error, rows[1].error);
    EXPECT_TRUE(in_place_again);
    EXPECT_TRUE(in_place_after_cancel);
    EXPECT_TRUE(in_place_after_back);
    EXPECT_EQ(lc::tree(inst), before);
}

TEST_F(DiscPage, ImportsAndTheirEnds) {
    enum { PICKER, DIRECT, CANCEL };
    struct row {
        const char *name;
        int how;  // chosen in the picker after "Choose another image", given directly, or cancelled
        std::string picked;  // the picker's row, or the path
        bool popup;          // 22 tracks: the no-music popup first, then Continue
        std::string ok_line, error;
        std::string sheet_track;  // a track the new sheet lists
    };
    const std::vector<row> rows = {
        {"23 tracks", PICKER, "full.cue", false, "Disc checked and imported.", "", "TRACK 24"},
        {"a sheet in capitals", PICKER, "caps.CUE", false, "Disc checked and imported.", "", "TRACK 24"},
        {"the .bin with its sheet beside it", DIRECT, images + "/track01.bin", false,
         "Disc checked and imported.", "", "TRACK 24"},
        {"22 tracks and Continue", PICKER, "short.cue", true,
         "Disc imported, but without all the music tracks.", "", "TRACK 23"},
        {"cancelled", CANCEL, images + "/full.cue", false, "", "Cancelled.", ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        lc::put(inst + "/datos/bv.cue", "old sheet");
        lc::put(inst + "/datos/old.txt", "previous import");
        // A link in the old data to a folder outside: deleting the old data leaves that folder alone.
        std::string outside = h.root.at("outside");
        lc::put(outside + "/keep.txt", "not disc data");
        unlink((inst + "/datos/elsewhere").c_str());
        ASSERT_EQ(symlink(outside.c_str(), (inst + "/datos/elsewhere").c_str()), 0);
        // Given directly, the image is the first one: "Choose the image" is offered without disc data.
        if (r.how == DIRECT) bv_fs_remove_tree((inst + "/datos").c_str());
        std::string popup_text, ok_line, error, image;
        // The old data stays in place while the picker is open.
        bool ok_green = false, in_place = r.how == DIRECT, back = false;
        ui_script s;
        s.click("Disc");
        s.wait_page(PAGE_DISC);
        bool main_button = false;
        if (r.how == DIRECT) {
            // Without disc data the page's main button asks for the image.
            wait_until(s, "main button", [&] {
                main_button =
                    enabled("Choose the image (.cue)...") && !find_button("Choose another image (.cue)...");
                return main_button;
            });
            step(s, "picked", [&] { DiscPicked(r.picked); });
        } else {
            step(s, "start in the images", [&] {
                A->disc_image = images + "/full.cue";
                A->error.clear();
            });
            s.click("Choose another image (.cue)...");
            wait_until(s, "picker", [&] {
                in_place = old_data_in_place();
                return PickerOpen() && find_button("short.cue");
            });
            if (r.how == PICKER) {
                s.click(r.picked);
            } else {
                // Cancelled at once: the flag is up before the import's first report.
                step(s, "picked and cancelled", [&] {
                    DiscPicked(r.picked);
                    bv_task_cancel(&A->task);
                });
            }
        }
        if (r.popup) {
            wait_until(s, "popup", [&] {
                const UiText *t = find_text("This image has only");
                if (t) popup_text = t->text;
                return t && find_button("Continue without music");
            });
            // A stale error line goes when the import starts.
            step(s, "stale error", [] { A->error = "stale"; });
            s.click("Continue without music");
            wait_until(s, "popup closed", [] { return !find_button("Continue without music"); });
        }
        wait_until(s, "ended", [&] {
            if (A->job != JOB_NONE || A->nomusic_request) return false;
            const UiText *t = r.how == CANCEL ? nullptr : find_text("Disc ");
            if (t) ok_line = t->text, ok_green = same_colour(t->colour, kOk);
            error = A->error;
            image = A->disc_image;
            return r.how == CANCEL ? !error.empty() : t != nullptr;
        });
        step(s, "after", [&] { back = old_data_in_place(); });
        if (r.how == CANCEL) s.click("Cancel");  // the picker, still open
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(s.stuck, "");
        EXPECT_TRUE(in_place);
        if (r.how == DIRECT) {
            EXPECT_TRUE(main_button);
        }
        if (r.popup) {
            EXPECT_NE(popup_text.find("only 22 of the 23"), std::string::npos) << popup_text;
        }
        EXPECT_EQ(error, r.error);
        if (r.how == CANCEL) {
            EXPECT_TRUE(back);
            continue;
        }
        EXPECT_EQ(ok_line, r.ok_line);
        EXPECT_TRUE(ok_green);
        EXPECT_EQ(image, r.how == DIRECT ? images + "/track01.cue" : images + "/" + r.picked);
        EXPECT_FALSE(lc::exists(inst + "/datos_anterior"));
        EXPECT_FALSE(lc::exists(inst + "/datos/old.txt"));
        EXPECT_EQ(file_text(outside + "/keep.txt"), "not disc data");
        std::string sheet = file_text(inst + "/datos/bv.cue");
        EXPECT_NE(sheet.find("TRACK 02"), std::string::npos);
        EXPECT_NE(sheet.find(r.sheet_track), std::string::npos);
    }
}

// A disc an older launcher set aside as datos_anterior while a new image was being chosen, and ended
// then, comes back when the launcher opens the installation, when datos is missing or an empty folder;
// beside a disc in datos it stays until a new import has succeeded.
TEST_F(DiscPage, ADiscLeftAsideByAnOlderLauncherComesBack) {
    struct row {
        const char *name;
        const char *datos;  // "missing", "empty" or "disc"
        bool back;
    };
    const std::vector<row> rows = {
        {"no datos", "missing", true},
        {"an empty datos folder", "empty", true},
        {"a disc in datos", "disc", false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bv_fs_remove_tree((inst + "/datos").c_str());
        bv_fs_remove_tree((inst + "/datos_anterior").c_str());
        lc::put(inst + "/datos_anterior/bv.cue", "old sheet");
        lc::put(inst + "/datos_anterior/old.txt", "previous import");
        if (std::string(r.datos) == "empty") bv_fs_mkdirs((inst + "/datos").c_str());
        if (std::string(r.datos) == "disc") lc::put(inst + "/datos/bv.cue", "newer sheet");
        bool shown = false;
        ui_script s;
        s.click("Disc");
        s.wait_page(PAGE_DISC);
        step(s, "look", [&] { shown = drawn("The disc data is already in the game folder."); });
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(s.stuck, "");
        EXPECT_TRUE(shown);
        if (r.back) {
            EXPECT_TRUE(old_data_in_place());
        } else {
            EXPECT_EQ(file_text(inst + "/datos/bv.cue"), "newer sheet");
            EXPECT_EQ(file_text(inst + "/datos_anterior/old.txt"), "previous import");
        }
    }
}

}  // namespace
