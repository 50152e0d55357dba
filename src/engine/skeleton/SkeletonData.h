#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// What a .skel file describes: bones with their pictures, skins and animations. Shared by every figure that uses it.
/// Like the drawings, it measures y downwards and angles clockwise, in degrees.
struct SkeletonData {
    /// The values of a bone that can be keyed. Keys of X, Y and Rotation count from the bone's rest.
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Red, Green, Blue, Attachment, ChannelCount };
    using Values = std::array<float, ChannelCount>;

    enum class Easing { Smooth, Linear, In, Out, Back, Step };

    static constexpr int root = 0;
    static constexpr int none = -1;

    struct Caption {
        std::string key;
        float width = 0;
        float size = 0;
    };

    /// A joint, and the slot for the one attachment that it carries.
    struct Bone {
        std::string name;
        int parent = none;
        Values rest{0, 0, 0, 1, 1, 1, 1, 1, 1, none};
        float pivotX = 0; ///< The point of the attachment's drawing that lies on the joint.
        float pivotY = 0;
        std::optional<Caption> caption;
        int clip = none;
        /// Its drawing is laid at a whole pixel of the screen while it stands upright: for what moves too fast for
        /// a fraction of a pixel to be seen, which where it is drawn at its page's own scale is then a plain copy.
        bool isSnapped = false;
    };

    struct Clip {
        int bone = root;
        float x = 0, y = 0, width = 0, height = 0;
    };

    /// The two bones above `end` bend so that it stays where its keys put it, as seen from `anchor`.
    struct Limb {
        int end = none;
        int anchor = root;
    };

    struct Picture {
        std::string collection;
        std::string sprite;
    };

    struct NamedPicture {
        std::string name;
        Picture picture;
    };

    struct Skin {
        std::string name;
        std::map<int, Picture> replacements; ///< By attachment.
    };

    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Smooth; ///< Of the way to this key.
    };

    struct Track {
        int bone = root;
        Channel channel = X;
        std::vector<Key> keys;
    };

    struct Wave {
        int bone = root;
        Channel channel = X;
        float amplitude = 0, period = 1, phase = 0;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
        std::vector<Wave> waves;
        std::vector<Cue> events; ///< In order of time.
    };

    /// The position of the entry with that name, or `none`.
    template <class Named>
    static int indexOf(const std::vector<Named>& list, std::string_view name)
    {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].name == name)
                return static_cast<int>(i);
        }
        return none;
    }

    std::string name;
    std::vector<Bone> bones; ///< In drawing order, the root first.
    std::vector<Limb> limbs;
    std::vector<Clip> clips;
    std::vector<NamedPicture> attachments;
    std::vector<Skin> skins; ///< "default" first.
    std::vector<Animation> animations;
};

} // namespace vantor
