// bv_verify over the sample module alone (the tests run it on a disc image they write).
#include "tools/verify/verify.h"

extern const sh2_module tsam_module;

int main(int argc, char **argv) {
    static const sh2_module *const resident[] = {nullptr};
    static const sh2_module *const overlays[] = {&tsam_module, nullptr};
    const vf_set set = {resident, overlays};
    return vf_main(argc, argv, &set);
}
