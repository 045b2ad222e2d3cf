/*
 * Turns hook calls into text: each override passes its name to Note, which appends "label.hook" to
 * one list, so entries from different recorders stand in the order they ran. Nothing here empties
 * the list; the tests do so themselves.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/TypeRegistry.h"

#include <string>
#include <vector>

// A component that writes every hook it receives to one shared journal.
struct Recorder : engine::Component {
    std::string label;
    engine::Handle<engine::GameObject> other;
    std::vector<int> numbers;
    // A static inside the function gives one list for the whole program, even though several test
    // files include this header.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (noteUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Off by default, so a journal does not grow with the number of frames run.
    bool noteUpdates = false;

    template <class F> static void Fields(F& f) {
        f.Field("label", &Recorder::label);
        f.Field("other", &Recorder::other);
        f.Field("numbers", &Recorder::numbers);
        f.Field("noteUpdates", &Recorder::noteUpdates);
    }
    // Fixtures call this in each SetUp, so the same name is registered many times in one process.
    static void Register() { engine::TypeRegistry::Instance().Register<Recorder>("Recorder"); }
};
