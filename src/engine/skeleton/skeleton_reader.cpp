/*
 * Turns Spine JSON and a parsed atlas into SkeletonData, resolving names of bones and slots to
 * indices as it goes. Each kind of record is read after those it refers to: bones, slots, skins,
 * event texts, then animations. The helpers at the top treat a missing member as null, which loops
 * as an empty list, so optional parts need no tests. Malformed input throws from wherever it is
 * found, and parseSkeleton adds the file's name; features that are not supported are only logged.
 */
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/log.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace tess {
namespace {

using Json = nlohmann::json;
using Data = SkeletonData;

// A member that may be left out.
const Json& member(const Json& record, const char* name) {
    // Static because a reference to it is returned. It is null, so items() and a range loop over
    // it run zero times.
    static const Json absent;
    const auto found = record.find(name);
    return found == record.end() ? absent : *found;
}

// A null counts as left out: an attachment key with a null name gives an empty name, which stands
// for no attachment. A value of another type throws.
std::string textOf(const Json& record, const char* name) {
    const Json& value = member(record, name);
    return value.is_null() ? std::string() : value.get<std::string>();
}

Colour colourOf(const Json& record) {
    const std::string text = textOf(record, "color");
    if (text.empty()) return kWhite;
    uint32_t rgba = 0;
    // Parsing must use up all eight digits, or text such as "ff80zz40" would pass with a part of
    // its value. "ff800040" splits into 0xff8000 and a last byte of 0x40.
    if (text.size() != 8 || std::from_chars(text.data(), text.data() + 8, rgba, 16).ptr != text.data() + 8)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    return Colour::hex(rgba >> 8, static_cast<uint8_t>(rgba));
}

Data::Local localOf(const Json& record) {
    return {record.value("x", 0.f), record.value("y", 0.f), record.value("rotation", 0.f), record.value("scaleX", 1.f),
            record.value("scaleY", 1.f)};
}

// The handles come either as an array of four or as a number in "curve" with the rest in "c2" to
// "c4" beside it. With no curve at all the default Curve is a straight line.
Data::Curve curveOf(const Json& key) {
    const Json& curve = member(key, "curve");
    if (curve == "stepped") return Data::Curve::stepped();
    if (curve.is_array()) return Data::Curve::bezier(curve.at(0), curve.at(1), curve.at(2), curve.at(3));
    if (curve.is_number())
        return Data::Curve::bezier(curve, key.value("c2", 0.f), key.value("c3", 1.f), key.value("c4", 1.f));
    return {};
}

class Reader {
public:
    // For a file without a folder rfind gives npos, and npos + 1 wraps to 0, so the folder is
    // empty. "art/hero.json" gives "art/". The loop reads atlas_, since the parameter has been
    // moved from by then.
    Reader(const std::string& file, Atlas atlas) : atlas_(std::move(atlas)) {
        data_.file = file;
        const std::string folder = file.substr(0, file.rfind('/') + 1);
        for (const Atlas::Page& page : atlas_.pages) data_.pages.push_back(folder + page.file);
    }

    // Good for one call, as it moves the result out. The order of the steps matters: names are
    // looked up among what has been read so far.
    Data read(const Json& root) {
        reportFeatures(root, {"ik", "transform", "path"});
        for (const Json& bone : root.at("bones")) readBone(bone);
        for (const Json& slot : member(root, "slots")) readSlot(slot);
        // Skins come as an array of records that hold their names, or as an object keyed by name.
        // In an array items() gives the index as the name, which goes unused.
        const Json& skins = member(root, "skins");
        for (const auto& [name, skin] : skins.items())
            skins.is_array() ? readSkin(skin.at("name"), member(skin, "attachments")) : readSkin(name, skin);
        for (const auto& [name, event] : member(root, "events").items()) eventTexts_[name] = textOf(event, "string");
        for (const auto& [name, animation] : member(root, "animations").items()) readAnimation(name, animation);
        return std::move(data_);
    }

private:
    void unsupported(std::string_view feature) const {
        logFaultOnce("Skeleton {} uses \"{}\", which is not supported", data_.file, feature);
    }

    // Null, [] and {} count as empty and pass in silence. A number, string or boolean is reported
    // whatever its value.
    void reportFeatures(const Json& record, std::initializer_list<const char*> features) const {
        for (const char* feature : features)
            if (!member(record, feature).empty()) unsupported(feature);
    }

    static int required(std::optional<int> index, const char* kind, const std::string& name) {
        if (!index) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
        return *index;
    }
    int boneNamed(const std::string& name) const { return required(data_.findBone(name), "bone", name); }
    int slotNamed(const std::string& name) const { return required(data_.findSlot(name), "slot", name); }

    void readBone(const Json& bone) {
        reportFeatures(bone, {"shearX", "shearY", "transform", "inheritScale", "inheritRotation"});
        const std::string parent = textOf(bone, "parent");
        // The parent is sought among the bones already read, so one listed after its child throws.
        // This keeps every parent's index below its children's.
        data_.bones.push_back({bone.at("name"), parent.empty() ? -1 : boneNamed(parent), localOf(bone)});
    }

    void readSlot(const Json& slot) {
        const std::string blend = slot.value("blend", "normal");
        if (blend != "normal" && blend != "additive") unsupported(blend);
        data_.slots.push_back({slot.at("name"), boneNamed(slot.at("bone")), colourOf(slot), textOf(slot, "attachment"),
                               blend == "additive"});
    }

    void readSkin(const std::string& name, const Json& slots) {
        Data::Skin& skin = data_.skins[name];
        // Sized for all slots, also those that this skin leaves out, so that a slot's index can be
        // used on any skin.
        skin.resize(data_.slots.size());
        for (const auto& [slot, attachments] : slots.items())
            for (const auto& [key, attachment] : attachments.items()) {
                const std::string type = attachment.value("type", "region");
                if (type == "region")
                    skin[slotNamed(slot)][key] = regionOf(key, attachment);
                else
                    unsupported(type);
            }
    }

    Data::Attachment regionOf(const std::string& key, const Json& record) const {
        // The picture's name in the atlas is "path", else "name", else the key under which the
        // skin lists it.
        const std::string path = record.value("path", record.value("name", key));
        const auto found = atlas_.regions.find(path);
        if (found == atlas_.regions.end()) throw std::runtime_error(fmt::format("the atlas lacks \"{}\"", path));
        const Atlas::Region& region = found->second;
        Data::Attachment attachment{.page = region.page, .corners = {}, .texture = {}, .colour = colourOf(record)};
        placeOnBone(attachment, region, localOf(record), {record.at("width"), record.at("height")});
        placeOnPage(attachment, region);
        return attachment;
    }

    static constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    static void placeOnBone(Data::Attachment& attachment, const Atlas::Region& region, Data::Local at, Size size) {
        const double cos = std::cos(toRadians(at.rotation)), sin = std::sin(toRadians(at.rotation));
        for (int i = 0; i < 4; ++i) {
            // The region may be a trimmed part of the whole picture, so corners are measured from
            // the whole's centre. With a whole of 100 by 80, an offset of (10, 5) and a size of
            // 200 by 160, the first corner is (-40, -35), which doubles to (-80, -70) before the
            // attachment's own scale, rotation and shift, in that order.
            const Vec2 pixel = region.offset + region.size.at(kCorners[i]) - region.whole.centre();
            const double x = pixel.x * size.width / region.whole.width * at.scaleX;
            const double y = pixel.y * size.height / region.whole.height * at.scaleY;
            attachment.corners[i] = {static_cast<float>(at.x + x * cos - y * sin),
                                     static_cast<float>(at.y + x * sin + y * cos)};
        }
    }

    void placeOnPage(Data::Attachment& attachment, const Atlas::Region& region) const {
        const Size page = atlas_.pages[region.page].size;
        // The region's size is that of the upright picture, so a rotated one covers the page with
        // width and height swapped.
        const Size lying = region.rotated ? Size{region.size.height, region.size.width} : region.size;
        for (int i = 0; i < 4; ++i) {
            // A rotated picture's corners move on by one, and y is flipped because the page is
            // measured from its top. A 40 by 20 region rotated at (100, 50) lies 20 by 40: its
            // lower left is at (120, 90) and its lower right at (120, 50).
            const Vec2 corner = kCorners[region.rotated ? (i + 1) % 4 : i];
            const Vec2 pixel = region.corner + lying.at({corner.x, 1 - corner.y});
            attachment.texture[i] = {static_cast<float>(pixel.x / page.width),
                                     static_cast<float>(pixel.y / page.height)};
        }
    }

    template <class T, class ValueOf>
    void readKeys(Data::Keys<T>& keys, const Json& list, ValueOf valueOf) {
        for (const Json& key : list) {
            const float time = key.value("time", 0.f);
            // Equal times are allowed, so 0, 0.5, 0.5 passes while 0.5, 0.4 throws. The first key
            // may not be before 0, and a key without a time is at 0.
            if (!std::isfinite(time) || time < (keys.empty() ? 0 : keys.back().time))
                throw std::runtime_error("keys are out of order");
            keys.push_back({time, valueOf(key), curveOf(key)});
            duration_ = std::max(duration_, time);
        }
    }

    void readAnimation(const std::string& name, const Json& record) {
        reportFeatures(record, {"ik", "transform", "paths", "deform", "ffd"});
        Data::Animation& animation = data_.animations[name];
        animation.name = name;
        // readKeys raises this to the latest time of any list it reads, so it starts afresh for
        // each animation and is stored only after the last list, that of the events.
        duration_ = 0;
        for (const auto& [bone, lines] : member(record, "bones").items())
            animation.bones.push_back(boneTimeline(bone, lines));
        for (const auto& [slot, lines] : member(record, "slots").items())
            animation.slots.push_back(slotTimeline(slot, lines));
        // Both spellings of the member are accepted; the lower-case one wins.
        readKeys(animation.drawOrder, member(record, record.contains("draworder") ? "draworder" : "drawOrder"),
                 [&](const Json& key) { return drawOrderOf(key); });
        readKeys(animation.events, member(record, "events"), [&](const Json& key) {
            const std::string event = key.at("name");
            // The key's own text goes before the event's default. An event that was not declared
            // gets an empty default.
            return Data::Event{event, key.value("string", eventTexts_[event])};
        });
        animation.duration = duration_;
    }

    Data::BoneTimeline boneTimeline(const std::string& bone, const Json& lines) {
        reportFeatures(lines, {"shear", "flipX", "flipY"});
        Data::BoneTimeline timeline;
        timeline.bone = boneNamed(bone);
        // A coordinate left out takes the value that changes nothing: 0 for a shift, 1 for a
        // scale.
        const auto pointOr = [](float rest) {
            return [rest](const Json& key) { return Data::Point{key.value("x", rest), key.value("y", rest)}; };
        };
        readKeys(timeline.rotate, member(lines, "rotate"), [](const Json& key) {
            return Data::Point{key.value("angle", 0.f), 0};
        });
        readKeys(timeline.translate, member(lines, "translate"), pointOr(0));
        readKeys(timeline.scale, member(lines, "scale"), pointOr(1));
        // A bone turns the short way round from key to key.
        for (size_t i = 1; i < timeline.rotate.size(); ++i) {
            const float before = timeline.rotate[i - 1].value.x;
            // Works from the angle already adjusted, so turns add up: 170 then -170 differ by
            // -340, whose remainder is 20, and the second key becomes 190. Plain blending between
            // keys then never takes the long way.
            timeline.rotate[i].value.x = before + std::remainder(timeline.rotate[i].value.x - before, 360.f);
        }
        return timeline;
    }

    Data::SlotTimeline slotTimeline(const std::string& slot, const Json& lines) {
        reportFeatures(lines, {"twoColor"});
        Data::SlotTimeline timeline;
        timeline.slot = slotNamed(slot);
        readKeys(timeline.attachment, member(lines, "attachment"), [](const Json& key) { return textOf(key, "name"); });
        readKeys(timeline.colour, member(lines, "color"), colourOf);
        return timeline;
    }

    // The named slots move by their offsets; the others fill the gaps in their usual order.
    std::vector<int> drawOrderOf(const Json& key) const {
        // The result lists slot indices by place, back to front. With four slots and slot 0 moved
        // by 2, place 2 is taken first and the rest fill in as 1, 2, 0, 3. Without offsets it is
        // the usual order.
        const int count = static_cast<int>(data_.slots.size());
        std::vector<int> order(count, -1);
        std::vector<bool> moved(count);
        for (const Json& offset : member(key, "offsets")) {
            const int slot = slotNamed(offset.at("slot"));
            const double place = slot + offset.at("offset").get<double>();
            // The range is checked before the place is used as an index. Refusing a slot named
            // twice and a place taken twice leaves exactly as many gaps as unmoved slots, so the
            // search below always finds one.
            if (place < 0 || place >= count || moved[slot] || order[static_cast<int>(place)] >= 0)
                throw std::runtime_error("a draw order has no room for a slot");
            order[static_cast<int>(place)] = slot;
            moved[slot] = true;
        }
        auto gap = order.begin();
        for (int slot = 0; slot < count; ++slot) {
            if (moved[slot]) continue;
            // Gaps before this one are filled already, so the search goes on from here.
            gap = std::find(gap, order.end(), -1);
            *gap = slot;
        }
        return order;
    }

    Atlas atlas_;
    Data data_;
    std::map<std::string, std::string> eventTexts_;
    float duration_ = 0;
};

}  // namespace

SkeletonData parseSkeleton(const std::string& file, std::string_view json, std::string_view atlas) {
    try {
        // The Reader lives for this call alone, so a failure leaves no half-read data behind.
        return Reader(file, parseAtlas(atlas)).read(Json::parse(json));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Skeleton {} is malformed: {}", file, error.what()));
    }
}

}  // namespace tess
