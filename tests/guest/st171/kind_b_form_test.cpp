// Kind B's motion mode 26, the transformation flash: the shared cases at this stage's address and the
// entry at the flash object's last fields.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/form_change_cases.h"

namespace {

TEST(St171KindBForm, FlashAndChange) {
    form_change::form_72_cases(&st171_module, 0x0609F7EC);
    form_change::form_72_child_fields(&st171_module, 0x0609F7EC);
}

}  // namespace
