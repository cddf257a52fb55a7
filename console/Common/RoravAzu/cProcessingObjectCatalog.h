#pragma once
// Which of the engines' objects this process builds, by the fixed start of their names
// ("Compressor, Input Channel", "AutoMicMixer"). Objects that link to an engine object in
// this process link only when it is built: a link to an object that never appears would keep the system
// builder waiting for ever, and every link queued after it with it (the editor interface
// is released only when the builder is idle). Each object set adds its names when it is
// created and removes them when it goes.
//
// Thread rules: any thread; guarded by its own mutex.
#include <string>

class cProcessingObjectCatalog
{
public:
    static void Add(const std::string& namePrefix);
    static void Remove(const std::string& namePrefix);
    static void Clear();
    // True when the object's name starts with a prefix that has been added.
    static bool IsBuilt(const std::string& objectName);
};
