/*
 * Builds the preview slot's fighter profile in two forms: a JSON object and a readable text block.
 * ProfileJson walks the fighter field table section by section, adds the item and command lists
 * and the two status sheets, and ProfileText then formats that same JSON. The keys ProfileText
 * reads are therefore the keys the fields and the sheets produce.
 */
#include "cli/profile.h"

#include <sstream>

#include "game/elements.h"
#include "game/status_sheet.h"
#include "model/fighter_fields.h"

namespace vk2::cli {
namespace {

// Indexed by weapon kind, from 0 to kWeaponKinds - 1.
constexpr const char* kKindNames[kWeaponKinds] = {"剣・刀", "ナイフ", "拳・爪", "槍・矛",
                                                  "斧・槌", "杖・鞭", "弓・銃"};

// The preview slot's fields of one section of the profile, in the fighter table's order.
void AddFields(Json& object, const FighterTable& f, ProfileSection section) {
    // Fields keep the table's order, and only those of the requested section are added. Each value
    // is written under the field's profile key.
    for (const FighterField& field : FighterFields()) {
        if (field.profile.section != section) continue;
        Json& value = object[std::string(field.profile.key)];
        switch (field.kind) {
        case FieldKind::Number:
            value = field.get(f, kPreviewSlot);
            break;
        case FieldKind::Text:
            value = field.text(f, kPreviewSlot);
            break;
        // Any other kind is written as an array of its bytes as numbers.
        default:
            value = Json::array();
            for (const std::uint8_t byte : field.bytesOf(f, kPreviewSlot)) value.push_back(int{byte});
        }
    }
}

Json ListEntries(const ListBox& list) {
    Json out = Json::array();
    // Each entry becomes a two-element array, text then number, which ProfileText reads as item[0]
    // and item[1].
    for (const auto& entry : list.entries) out.push_back(Json::array({entry.text, entry.number}));
    return out;
}

// "炎 3  冷 5 ..." for a nine-element array.
std::string ElementRow(const Json& values) {
    std::string row;
    // Element numbers start at 1, so array index i is named by ElementName(i + 1); values must
    // hold at least kElements entries.
    for (int i = 0; i < kElements; ++i) {
        if (i) row += "  ";
        row += ElementName(i + 1) + " " + std::to_string(values[static_cast<std::size_t>(i)].get<int>());
    }
    return row;
}

std::string AbilityRow(const Json& a) {
    std::ostringstream row;
    row << "HP " << a["max_hp"].get<int>() << "  MP " << a["max_mp"].get<int>() << "  攻 "
        << a["attack"].get<int>() << "  守 " << a["defense"].get<int>() << "  速 " << a["speed"].get<int>()
        << "  精 " << a["spirit"].get<int>();
    return row.str();
}

} // namespace

Json ProfileJson(const Game& game, const std::string& path) {
    const SlotIndex s = kPreviewSlot;
    Json j;
    AddPath(j, path);
    AddFields(j, game.f, ProfileSection::Identity);
    AddFields(j, game.f, ProfileSection::Equipment);
    j["items"] = ListEntries(game.form.ItemPrev);
    // j["base"] and the others below create a nested object the first time they are used, so those
    // sections land under their own key.
    AddFields(j["base"], game.f, ProfileSection::Base);
    AddFields(j, game.f, ProfileSection::Elements);
    AddFields(j["equip"], game.f, ProfileSection::Equip);
    AddFields(j["effective"], game.f, ProfileSection::Effective);
    AddFields(j, game.f, ProfileSection::Reach);
    j["commands"] = ListEntries(game.form.Command[s]);
    j["sheet0"] = BuildStatusSheetFor(game, s, kSheetAbilities);
    j["sheet1"] = BuildStatusSheetFor(game, s, kSheetEquipment);
    return j;
}

std::string ProfileText(const Game& game, const std::string& path) {
    const Json j = ProfileJson(game, path);
    std::ostringstream out;
    out << path << "\n";
    out << "  size             " << j["width"].get<int>() << " x " << j["height"].get<int>() << "\n";
    out << "  colour sums      R " << j["red_sum"].get<int>() << "  G " << j["green_sum"].get<int>() << "  B "
        << j["blue_sum"].get<int>() << "\n";
    out << "  digit code       " << j["digit_code"].get<std::string>() << "\n";
    out << "  element          " << j["element"].get<int>() << " " << ElementName(j["element"].get<int>())
        << "\n";
    out << "  level            " << j["level"].get<int>() << "\n";
    out << "  proficiency     ";
    for (int k = 0; k < kWeaponKinds; ++k)
        out << " " << kKindNames[k] << " " << j["proficiency"][static_cast<std::size_t>(k)].get<int>();
    out << "\n";
    out << "  weapon           " << j["weapon"].get<std::string>() << " ("
        << kKindNames[j["equipped_kind"].get<int>() % kWeaponKinds] << ")\n";
    const std::string accessory = j["accessory"].get<std::string>();
    out << "  accessory        " << (accessory.empty() ? "-" : accessory) << "\n";
    out << "  items           ";
    for (const auto& item : j["items"])
        out << " " << item[0].get<std::string>() << "[" << item[1].get<int>() << "]";
    out << "\n";
    out << "  base             " << AbilityRow(j["base"]) << "\n";
    out << "  affinity         " << ElementRow(j["affinity"]) << "\n";
    out << "  weapon elements  " << ElementRow(j["weapon_elements"]) << "\n";
    out << "  equipment        " << AbilityRow(j["equip"]) << "\n";
    // long_reach is an integer field; any non-zero value adds the note.
    out << "  effective        " << AbilityRow(j["effective"])
        << (j["long_reach"].get<int>() ? "  (long reach)" : "") << "\n";
    out << "  commands        ";
    for (const auto& command : j["commands"])
        out << " " << command[0].get<std::string>() << "[" << command[1].get<int>() << "]";
    out << "\n  status sheet\n";
    // The two sheets are joined and split into lines. A trailing CR is dropped from each line, so
    // CRLF line ends in a sheet do not reach the output.
    std::istringstream sheet(j["sheet0"].get<std::string>() + j["sheet1"].get<std::string>());
    for (std::string line; std::getline(sheet, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << "    " << line << "\n";
    }
    return out.str();
}

} // namespace vk2::cli
