// Writes the starting corpus of the pack-reader fuzzer into the folder given as the argument.
#include <cstdio>
#include <string>

#include "hd/pack_writer.h"

// Builds three small packs in memory and writes them as seed0.bvp to seed2.bvp into the folder,
// ending with 2 on wrong usage and 1 at the first failed write.
int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    // Between them the packs hold no files, compressed and stored files, an empty file, and folder
    // names that differ only in case.
    const tw_pack packs[] = {
        tw_build({}),
        tw_build({{"texpack/sprites/a.png", "sprite", true}, {"texpack/tiles/t", "tile", false}}, 2),
        tw_build({{"A/b/c/d.txt", std::string(300, 'x'), true},
                  {"a/B/e", "", false},
                  {"z", "zz", true},
                  {"A/b/C", "c", false}},
                 5),
    };
    int n = 0;
    for (const tw_pack &p : packs) {
        if (!tw_write(dir + "/seed" + std::to_string(n++) + ".bvp", p)) {
            std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
