// Entry of the game program.
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Takes the disc path from the command line or the environment, reports on stderr and exits: 2 for
// bad arguments, else 1.
static void usage(FILE *f) { std::fprintf(f, "usage: brimvale [--disc <image.cue>] [--scale <n>]\n"); }

int main(int argc, char **argv) {
    const char *disc = nullptr;
    for (int i = 1; i < argc; ++i) {
        // An option given last, without its value, falls through to the usage error.
        if (!std::strcmp(argv[i], "--disc") && i + 1 < argc) disc = argv[++i];
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) ++i;
        else {
            usage(stderr);
            return 2;
        }
    }
    // An empty --disc still keeps BV_DISC from being read.
    if (!disc) disc = std::getenv("BV_DISC");
    if (!disc || !*disc) {
        std::fprintf(stderr,
                     "[hle] no disc image: run with --disc <path to the game's .cue sheet> "
                     "(your own copy of the US release, QT-40712 V1.002)\n");
        return 1;
    }
    std::fprintf(stderr, "[hle] the game cannot start yet from %s\n", disc);
    return 1;
}
