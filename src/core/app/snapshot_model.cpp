#include "app/snapshot_model.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "lang/catalogue.h"
#include "lang/messages.h"
#include "platform/durable_file.h"
#include "text/path_text.h"

namespace talvero {

void SnapshotModel::sButtonM5Click() {
    std::filesystem::path file = ShotFile(ctx_.env.dataRoot, ShotKind::Map);
    host_.CaptureMapBrowser(file);
    ctx_.board.SetText(ui::kMapSnapshotImage, PathToUtf8(file));
    ctx_.board.SetEnabled(ui::kMapSaveImageButton, true);
}

void SnapshotModel::sButtonL4Click() {
    if (!host_.CapturePeriodArea(ShotFile(ctx_.env.dataRoot, ShotKind::Period))) return;
    OfferSnapshotCopy(ShotKind::Period);
}

std::string SnapshotModel::ProposedName(ShotKind kind) const {
    return kind == ShotKind::Map
               ? MapShotName(ctx_.data.eco_save)
               : PeriodShotName(ctx_.data.eco_save, ctx_.board.Text(ui::kPeriodStartLabel));
}

std::optional<std::filesystem::path> SnapshotModel::OfferSnapshotCopy(ShotKind kind) {
    const std::filesystem::path source = ShotFile(ctx_.env.dataRoot, kind);
    SaveDialogRequest request;
    request.fileName = ProposedName(kind);
    std::optional<std::filesystem::path> target = host_.AskSaveName(request);
    if (!target) return std::nullopt;

    std::error_code ec;
    // Saving onto the working file itself: it already holds the picture.
    if (std::filesystem::equivalent(source, *target, ec)) return target;
    // Copied under a scratch name, then written whole to the chosen name: a copy that stops
    // half-way never leaves a broken picture there, nor spoils the file it was to replace.
    std::filesystem::path partial = *target;
    partial += ".part";
    try {
        host_.CopyFile(source, partial);
        std::ifstream in(partial, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) throw FileWriteError(partial, EIO);
        in.close();
        WriteFileDurably(*target, bytes);
        std::filesystem::remove(partial, ec);
    } catch (const std::exception& e) {
        std::filesystem::remove(partial, ec);
        const Lang lang = ctx_.MessageLang();
        ctx_.desktop.ShowMessage(Format(lang, Msg::snapshot_failed, ErrorText(lang, e)));
        return std::nullopt;
    }
    return target;
}

}  // namespace talvero
