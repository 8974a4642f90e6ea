/*
 * Logs the lifecycle callbacks of spawned components as text, so that a test can compare their
 * order with one string. Each callback goes through Record, which adds an entry to the journal and
 * then runs the hook set for that entry, if there is one. Components and fixture meet in one
 * PerRun<Shared>, so On has to be called before the callback it waits for.
 */
#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/BoundEvent.h"
#include "support/EngineTest.h"

/// Writes its callbacks into a journal, and runs what a test hangs on them.
class Probe : public engine::Component {
public:
    struct Shared {
        std::vector<std::string> journal;
        std::map<std::string, std::function<void(Probe&)>> hooks; ///< By the entry that sets them off.
    };

    static void Describe(engine::TypeBuilder<Probe>& type) {
        type.Field("amount", &Probe::amount)
            .Field("note", &Probe::note)
            .Field("other", &Probe::other)
            .Field("event", &Probe::event)
            .Operation("Add", &Probe::Add)
            .Operation("Follow", &Probe::Follow);
    }

    void Add(int more) { amount += more; }
    void Follow(Probe& leader) { other = leader; }

    int amount = 0;
    std::string note;
    engine::Ref<Probe> other;
    engine::BoundEvent event;

private:
    void Record(const char* callback) {
        Shared& shared = engine::PerRun<Shared>();
        const std::string entry = ObjectName() + '.' + callback;
        // Written before the hook runs, so whatever the hook sets off stands after the entry that
        // caused it.
        shared.journal.push_back(entry);
        // A hook stays in the map after it has run: one set on "a.frame" runs at every frame of
        // the object a.
        if (shared.hooks.contains(entry))
            shared.hooks.at(entry)(*this);
    }

    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnFrame() override { Record("frame"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
};

class EarlyProbe final : public Probe {
public:
    static void Describe(engine::TypeBuilder<EarlyProbe>& type) { type.Extends<Probe>().Order(-1); }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { engine::RegisterTypes<Probe, EarlyProbe>(); }

    static void On(const std::string& entry, std::function<void(Probe&)> hook) {
        engine::PerRun<Probe::Shared>().hooks[entry] = std::move(hook);
    }
    /// The entries since the last call, joined by spaces.
    static std::string TakeJournal() {
        std::string text;
        // The exchange leaves the journal empty, so a second call straight after this one returns
        // an empty string.
        for (const std::string& entry : std::exchange(engine::PerRun<Probe::Shared>().journal, {}))
            text += (text.empty() ? "" : " ") + entry;
        return text;
    }
    Probe& SpawnProbe(const std::string& name) { return Spawn<Probe>("{name: " + name + ", components: {Probe: }}"); }
};
