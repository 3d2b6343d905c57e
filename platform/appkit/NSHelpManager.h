#pragma once
// Context help: an attributed text per object, shown in a help window on request. While it is
// shown, the next left mouse down closes it and goes no further (the local monitors see it first).
#include <map>

#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

class NSAttributedString;

class NSHelpManager : public NSObject {
public:
    static const char* className() { return "NSHelpManager"; }
    static NSHelpManager* sharedHelpManager();

    // The text is retained; the object is not.
    void setContextHelp_forObject(NSAttributedString* help, NSObject* object);
    void removeContextHelpForObject(NSObject* object);
    NSAttributedString* contextHelpForObject(NSObject* object) const;
    // Shows the object's help at point (screen coordinates); false when it has none.
    bool showContextHelpForObject_locationHint(NSObject* object, NSPoint point);

    // The help shown now, or nil, and where.
    NSAttributedString* shownContextHelp() const { return _shown; }
    NSPoint shownLocation() const { return _shownAt; }
    // Closes shown help; answers whether some was shown (the mouse down is then consumed).
    bool closeShownContextHelp();
    // Forgets all help (test teardown).
    void reset();

protected:
    ~NSHelpManager() override;

private:
    std::map<NSObject*, NSAttributedString*> _help;
    NSAttributedString* _shown;
    NSPoint _shownAt;
};
