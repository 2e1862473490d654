#include "app/start_page_model.h"

#include "pages/start_page.h"

namespace talvero {

void StartPage::ShowLoadedFile() {
    const LoadedFile& f = ctx_.data.file;
    for (Lang l : ctx_.Languages()) ShowAnalysisHeading(ctx_.board, l, {f.datei, f.datef});
    for (Lang l : ctx_.Languages())
        ShowVehicleInfo(ctx_.board, l, {f.header, f.table}, ctx_.data.eco_save);
    for (Lang l : ctx_.Languages()) ShowDamagedLines(ctx_.board, l, f.damaged);
}

void StartPage::ShowLoaded() {
    for (Lang l : ctx_.Languages()) ShowLoadedMessage(ctx_.board, l, ctx_.data.file.fileName);
}

}  // namespace talvero
