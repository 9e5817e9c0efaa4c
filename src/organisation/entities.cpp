/*
 * Lists the entities in the KVE buffer's table and edits one of them in a form that the list
 * opens; the entity ID is required, while description and tax ID may stay empty.
 */
#include "frame/form.h"
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "tables/suite/KVEntity.h"

namespace qarmo {

void TPYKVEntity() {
    runList("TPYKVEntity", "Entity",
            {.table = KVE,
             .columns = {{"Entity ID", KVE.EntityID}, {"Description", KVE.Description}, {"Tax ID", KVE.TaxID}},
             .form = FPYKVEntity});
}

void FPYKVEntity() {
    runForm("FPYKVEntity",
            {.table = KVE,
             .caption = "Entity",
             .title = FormTitle::Caption,
             .content = {group("", {entry("Entity ID:", KVE.EntityID).required(),
                                    entry("Description:", KVE.Description), entry("Tax ID:", KVE.TaxID)})},
             .confirmCancel = false});
}

} // namespace qarmo
