/*
 * Shows the rows of GLG in a list window and edits one of them in a form, both working on the
 * shared record buffer GLG. The list names FPYGLGroup as its form, so the two entry points meet
 * through that buffer.
 */
#include "frame/form.h"
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "tables/organisation/PY_GLGroup.h"

namespace qarmo {
namespace {

class GlGroupList : public ListWindow {
public:
    GlGroupList()
        : ListWindow{
              "G/L Integration Group",
              {.table = GLG, .columns = {{"ID", GLG.ID}, {"Description", GLG.Description}}, .form = FPYGLGroup}} {
        // A row button, because TPYGLGroupDtl works on the group that the buffer holds.
        setContent(
            {.buttons = {list.rowButton("Account Details", TPYGLGroupDtl).needs("Account Detail", Denied::Hide)}});
    }
};

} // namespace

void TPYGLGroup() {
    runWindow<GlGroupList>("TPYGLGroup");
}

void FPYGLGroup() {
    runForm("FPYGLGroup",
            {.table = GLG,
             .caption = "Update GL Group",
             .identifiedBy = &GLG.Description,
             .content = {generalTab({entry("ID:", GLG.ID).required(), entry("Description:", GLG.Description)})}});
}

} // namespace qarmo
