// bv_verify DISC.cue: the differential verifier over every translated module (tools/verify).
#include "guest/bv_modules.h"
#include "tools/verify/verify.h"

int main(int argc, char **argv) {
    const vf_set set = {bv_resident_modules, bv_overlay_modules};
    return vf_main(argc, argv, &set);
}
