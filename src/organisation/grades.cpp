/*
 * Lists the grades of GRD and edits one in a form; TPYGrade passes FPYGrade to the list as its
 * form, and both share the GRD buffer, so no key travels between them as an argument.
 */
#include "frame/form.h"
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "tables/organisation/PY_Grade.h"

namespace qarmo {

void TPYGrade() {
    runList("TPYGrade", "Grade",
            {.table = GRD, .columns = {{"Grade ID", GRD.GradeID}, {"Description", GRD.Description}}, .form = FPYGrade});
}

void FPYGrade() {
    runForm("FPYGrade", {.table = GRD,
                         .caption = "Grade",
                         .identifiedBy = &GRD.Description,
                         .content = {generalTab({
                             entry("Grade ID:", GRD.GradeID).required(),
                             entry("Description:", GRD.Description),
                         })}});
}

} // namespace qarmo
