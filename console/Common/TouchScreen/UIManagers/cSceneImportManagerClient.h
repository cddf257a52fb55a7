#pragma once
// The touch screen's client of the surface's "Scene Import Manager" ("Scene Import Manager
// Client"): asks the manager to open a stored show, keeps the headers of that show's 500
// scenes as the manager informs them, asks for one scene of it to be copied into a scene
// number of the console, and hands on the answers of both requests as signals.
//
// Parameters: 4096 the load result, 4097 the import result, 4098 + n the header of scene n
// of the opened show (4098 to 4597), each linked from the manager's parameter of the same
// number.
//
// A request made before the manager has been found is dropped (logged) and starts a new
// seek, so a manager that appears later is found at the next request; nothing is ever sent
// to the unset address.
//
// Thread rules: EntrypointMessage and FoundObject run on the message thread and emit the
// two signals there (receivers on the GUI thread connect queued). LoadShow, ImportScene
// and the header getters run on the GUI thread. mHeadersMutex guards the headers (written
// by the message thread, read by the GUI thread); the manager's address guards itself.
// Neither lock is held while calling out. Create and destroy under the poll lock.
#include "SceneImportTypes.h"
#include "cFoundObjectAddress.h"
#include "cSceneHeader.h"
#include "cSeekObject.h"

#include <QMutex>
#include <QObject>

#include <string>
#include <vector>

struct sShowKey;

class cSceneImportManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr const char* OBJECT_NAME = "Scene Import Manager Client";
    static constexpr const char* MANAGER_NAME = "Scene Import Manager";
    static constexpr UWORD NUMBER_OF_SCENES = 500;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_SCENES + 2;
    static constexpr UWORD M_LOAD_SHOW = 256;
    static constexpr UWORD M_IMPORT_SCENE = 258;
    static constexpr UWORD IMPORT_SCENE_LENGTH = 4;
    static constexpr UWORD P_LOAD_SHOW_RESULT = PARAMETER_BASE;
    static constexpr UWORD P_IMPORT_SCENE_RESULT = PARAMETER_BASE + 1;
    static constexpr UWORD P_FIRST_SCENE_HEADER = PARAMETER_BASE + 2;
    static constexpr UWORD P_LAST_SCENE_HEADER = P_FIRST_SCENE_HEADER + NUMBER_OF_SCENES - 1;

    explicit cSceneImportManagerClient(QObject* parent);
    ~cSceneImportManagerClient() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // Opens the key's show on the manager; the headers, then LoadShowResultReceived follow.
    void LoadShow(const sShowKey& key);
    // Copies scene `from` of the opened show into console scene `to`; ImportSceneResultReceived
    // follows.
    void ImportScene(UWORD from, UWORD to);
    // Takes one header message of the parameter's scene; false (nothing changed, logged)
    // for another method or a short header.
    bool NewHeaderMessage(const cVQNetMessage& message);

    // Copies of the headers as the last load left them (an empty header for a number
    // outside 0 to 499).
    cSceneHeader GetSceneHeader(UWORD sceneNumber) const;
    std::vector<cSceneHeader> GetSceneHeaders() const;
    bool IsManagerFound() const;
    void DestroyDrivers();

signals:
    void LoadShowResultReceived(eLoadShowResult Result);
    void ImportSceneResultReceived(eImportSceneResult Result);

private:
    void CreateAssignments();
    // The manager's address; false (and a new seek started) while it is not found.
    bool GetManagerAddress(UWORD& connectionId, UWORD& handle, const char* request);
    void Send(cVQNetMessage& message, UWORD connectionId, UWORD handle);

    const std::string mManagerName;
    mutable QMutex mHeadersMutex;
    std::vector<cSceneHeader> mHeaders;
    cFoundObjectAddress mManager;
};
