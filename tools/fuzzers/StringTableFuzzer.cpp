// Takes its input for the string table that the locator's link served, and fills each of its texts with arguments,
// as the screens do.

#include "GameHarness.h"
#include "Promise.h"
#include "app/content/GameStringTable.h"
#include "app/content/XmlRecord.h"
#include "engine/scene/Scene.h"

using namespace Lumo::Tarvelund;

namespace {

void FillIn(int id) {
    (void)GameStringTable::Get(id, true);
    (void)GameStringTable::Get(id, false);
    // A text that names an argument that its caller does not give is refused, and nothing worse.
    fuzzing::Refuses([&] { (void)GameStringTable::Get(id, true, 7); });
    fuzzing::Refuses([&] { (void)GameStringTable::Get(id, true, -12345, "نام", 2.5f); });
    for (const auto& text : {GameStringTable::Get(id).fa, GameStringTable::Get(id).en}) {
        (void)GameStringTable::ShapeText(text, true, true);
    }
    const GameClient::BilingualText named{{GameClient::Language::Persian, "x|" + std::to_string(id)}};
    fuzzing::Expect(GameStringTable::ConvertToRawText(named) == GameStringTable::Get(id).text(),
                    "a server's text can name a string of the table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const fuzzing::LogWatch watch;
    const std::string document(data, size);
    GameStringTable& table = *engine::Scene::FindFirst<GameStringTable>(true);
    table.contents.resize(1);
    table.contents.front().SetSavedContentText(document);
    table.contents.front().SetVersion("1");
    fuzzing::Refuses([&] { table.OnDownloadCompleted(); });
    if (!NetContent::ParseXml(document)) {
        fuzzing::Expect(table.contents.front().Version() == "0", "an unreadable table is refetched");
    }

    for (const auto language : {GameStringTable::Language::Persian, GameStringTable::Language::English}) {
        GameStringTable::SetCurrentLanguage(language);
        for (const XmlRecord& entry : XmlRecord::ReadAll(NetContent::ParseXml(document), "string")) FillIn(entry.Id());
    }
    fuzzing::SettleGame();
    return 0;
}
