/*
 * Turns argv into a bv_options and a status code, and prints the usage and help texts. The parser
 * walks the arguments once from left to right, reduces both spellings of an option to a name and a
 * value, and checks that value in one place. It stops at the first help, version or error, so
 * later arguments are not looked at. The disc path it stores points into argv and is not copied.
 */
#include "host/bv_cmdline.h"

#include "platform/text/bv_text.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

void bv_usage(FILE *f) {
    fprintf(f, "usage: brimvale [--disc <image.cue> | <image.cue>] [--scale <1-10>]\n");
}

void bv_help(FILE *f) {
    bv_usage(f);
    fputs(
        "\n"
        "Brimvale HD Remaster: the game, played from your own disc image (the US release, QT-40712 V1.002).\n"
        "\n"
        "Options (also as --disc=PATH and --scale=N):\n"
        "  --disc PATH    the CUE sheet of your disc image, also given bare (brimvale game.cue) or dropped\n"
        "                 on the program (else BV_DISC; else the disc the launcher imported beside the\n"
        "                 program, or a file dialog on the first start)\n"
        "  --scale N      the internal scale, 1 to 10 (else the one in the settings)\n"
        "  --version      the version of the installed game (version.json beside the program)\n"
        "  --help, -h     this text\n"
        "\n"
        "Keys:\n"
        "  arrows         the pad's directions\n"
        "  Return         Start\n"
        "  Z X C          A B C\n"
        "  A S D          X Y Z\n"
        "  Q W            L R\n"
        "  F12            a screenshot\n"
        "  F9             the console look on and off (no widening, no movie)\n"
        "A gamepad plays as well; every further gamepad is the next player.\n"
        "\n"
        "Files (relative folders are taken from the folder the game was started in):\n"
        "  settings       saves/port.cfg\n"
        "  saves          saves/\n"
        "  screenshots    capturas/\n"
        "  log            $XDG_STATE_HOME/brimvale/brimvale.log (else ~/.local/state/brimvale/brimvale.log)\n"
        "  imported disc  datos/ beside the program; HD pack: packs/hd.bvp beside it (else BV_PACK)\n"
        "\n"
        "The installer, launcher and updater is BVLauncher, beside the program (in a source folder: bash\n"
        "scripts/run.sh --launcher).\n",
        f);
}

// "--name=value" of a value option: the value, or null when a does not have that form.
static const char *bv_inline_value(const char *a, const char *name) {
    size_t n = strlen(name);
    // The = has to follow the name directly, so --discs=x does not match --disc. For "--disc=" the
    // result is an empty string and not null, which lets the caller report a missing value.
    return !strncmp(a, name, n) && a[n] == '=' ? a + n + 1 : nullptr;
}

int bv_parse_options(int argc, char **argv, bv_options *o, FILE *out, FILE *err) {
    o->disc = nullptr;
    o->scale = 0;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
            bv_help(out);
            return 1;
        }
        if (!strcmp(a, "--version")) return 3;
        const char *v = bv_inline_value(a, "--disc");
        const char *name = "--disc";
        // The comma puts both assignments under the if, so name is --scale whenever the --disc=
        // form did not match.
        if (!v) v = bv_inline_value(a, "--scale"), name = "--scale";
        if (!v && (!strcmp(a, "--disc") || !strcmp(a, "--scale"))) {
            name = a;
            // The separate form takes the next argument whatever it looks like: "--disc --help"
            // names a disc called --help. At the end of argv the value becomes empty and is
            // refused below.
            v = i + 1 < argc ? argv[++i] : "";
        }
        if (v) {
            if (!*v) {
                fprintf(err, "brimvale: %s needs a value; see brimvale --help\n",
                        bv_text_shown(name).c_str());
                bv_usage(err);
                return 2;
            }
            // The third character tells the two names apart: d for --disc, s for --scale.
            if (name[2] == 'd') {
                // Giving the same path twice is accepted; the comparison is by text, so two
                // spellings of one file count as different.
                if (o->disc && strcmp(o->disc, v)) {
                    fprintf(err, "brimvale: two disc images given (\"%s\" and \"%s\"); see brimvale --help\n",
                            bv_text_shown(o->disc).c_str(), bv_text_shown(v).c_str());
                    bv_usage(err);
                    return 2;
                }
                o->disc = v;
                continue;
            }
            char *end = nullptr;
            // strtol leaves errno alone on success, so an old ERANGE would otherwise make a good
            // number fail.
            errno = 0;
            long n = strtol(v, &end, 10);
            // Refuses trailing text (2x), a value without digits and one that overflows long; a
            // number merely out of range, such as 50, passes and is clamped to 10.
            if (*end || end == v || errno == ERANGE) {
                fprintf(err, "brimvale: --scale needs a number, not \"%s\"; see brimvale --help\n",
                        bv_text_shown(v).c_str());
                bv_usage(err);
                return 2;
            }
            // The clamp comes before the narrowing to 32 bits, so a huge value ends as 10 and does
            // not wrap. A later --scale replaces an earlier one.
            o->scale = (int32_t)(n < 1 ? 1 : n > 10 ? 10 : n);
            if (o->scale != n)
                fprintf(err, "brimvale: --scale %s is outside 1 to 10; using %d\n", bv_text_shown(v).c_str(),
                        (int)o->scale);
            continue;
        }
        // A bare path is the disc (a file dropped on the program arrives so).
        if (a[0] != '-' || !strcmp(a, "-")) {
            if (o->disc && strcmp(o->disc, a)) {
                fprintf(err, "brimvale: two disc images given (\"%s\" and \"%s\"); see brimvale --help\n",
                        bv_text_shown(o->disc).c_str(), bv_text_shown(a).c_str());
                bv_usage(err);
                return 2;
            }
            o->disc = a;
            continue;
        }
        fprintf(err, "brimvale: unknown option \"%s\"; see brimvale --help\n", bv_text_shown(a).c_str());
        bv_usage(err);
        return 2;
    }
    return 0;
}
