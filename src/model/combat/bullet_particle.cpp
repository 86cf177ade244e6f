/*
 * Fills a bullet's box with copies of one looping skeleton that appear in turn. The constructor
 * makes them all at once from a table row and gives each its own timed actions, so nothing has to
 * update them later.
 */
#include "model/combat/bullet_particle.h"

#include <fmt/format.h>

#include "base/random.h"
#include "data/fields.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "engine/skeleton/skeleton.h"
#include "model/figure/skeleton_cache.h"

namespace tess {
namespace {

constexpr double kFlashSeconds = 1;

struct ParticleRow {
    std::string ami_name;
    double ami_time = 0;  // seconds between two
    int repeat_times = 0;
    double scaleX = 1, scaleY = 1;
    std::optional<double> angle;
    TESS_ROW(ParticleRow, "bullet_particles", ami_name, ami_time, repeat_times, scaleX, scaleY, angle)
};

// Measured from the middle: a length of 80 gives -39 to 40.
double somewhereAcross(double length) {
    return dice().between(1, toInt(length)) - length / 2;
}

}  // namespace

Ref<_bullet_particle> createBulletParticle(int particleId, std::string_view armature, Size area, double groundHeight) {
    return make<_bullet_particle>(particleId, armature, area, groundHeight);
}

_bullet_particle::_bullet_particle(int particleId, std::string_view armature, Size area, double groundHeight) {
    const auto row = findRowOrBlank<ParticleRow>(particleId);
    for (int number = 0; number < row->repeat_times; ++number) {
        const Ref<Skeleton> particle = g_Animations.create(fmt::format("armatures/effects/{0}/{0}", armature));
        // Every copy uses the same skeleton, so if one can't be made there is no point in trying
        // the rest.
        if (!particle) return;
        // With 0.5 seconds between two, the copies start at 0, 0.5 and 1, and neighbours overlap,
        // since each stays for a second.
        const double delay = number * row->ami_time;
        particle->setAnimation(row->ami_name, true);
        particle->setScale(row->scaleX * dice().between(81, 120) / 100, row->scaleY);
        particle->setRotation(row->angle ? *row->angle : dice().between(1, 360));
        particle->setPosition(
            {somewhereAcross(area.width), somewhereAcross(area.height) + std::max(groundHeight, 0.0)});
        // Hidden until its delay is over; otherwise all the copies would show from the start.
        particle->setVisible(false);
        particle->run({act::delay(delay), act::show(), act::delay(kFlashSeconds), act::removeSelf()});
        // Later copies lie over earlier ones: a delay of 0.25 gives order 25.
        addChild(particle, toInt(delay * 100));
    }
}

}  // namespace tess
