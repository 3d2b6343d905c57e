#pragma once
// The plug-in's 27 callback slots, in storage order: X(getter, setter).
#define NUV_PLUGIN_CALLBACKS(X)                                                                  \
    X(startupCallback, setStartupCallback)                                                       \
    X(postStartupCallback, setPostStartupCallback)                                               \
    X(preShutdownCallback, setPreShutdownCallback)                                               \
    X(shutdownCallback, setShutdownCallback)                                                     \
    X(menuItemSelectedCallback, setMenuItemSelectedCallback)                                     \
    X(menuItemsUpdateCallback, setMenuItemsUpdateCallback)                                       \
    X(brightnessAdjustedCallback, setBrightnessAdjustedCallback)                                 \
    X(toolPreSelectedCallback, setToolPreSelectedCallback)                                       \
    X(toolPostSelectedCallback, setToolPostSelectedCallback)                                     \
    X(toolPreReselectedCallback, setToolPreReselectedCallback)                                   \
    X(toolPostReselectedCallback, setToolPostReselectedCallback)                                 \
    X(toolPreDeselectedCallback, setToolPreDeselectedCallback)                                   \
    X(toolPostDeselectedCallback, setToolPostDeselectedCallback)                                 \
    X(toolPreTrackedCallback, setToolPreTrackedCallback)                                         \
    X(toolPostTrackedCallback, setToolPostTrackedCallback)                                       \
    X(toolPreMouseDownCallback, setToolPreMouseDownCallback)                                     \
    X(toolPostMouseDownCallback, setToolPostMouseDownCallback)                                   \
    X(toolPreDraggedCallback, setToolPreDraggedCallback)                                         \
    X(toolPostDraggedCallback, setToolPostDraggedCallback)                                       \
    X(toolPreMouseUpCallback, setToolPreMouseUpCallback)                                         \
    X(toolPostMouseUpCallback, setToolPostMouseUpCallback)                                       \
    X(toolPreDiameterDecreasedCallback, setToolPreDiameterDecreasedCallback)                     \
    X(toolPostDiameterDecreasedCallback, setToolPostDiameterDecreasedCallback)                   \
    X(toolPreDiameterIncreasedCallback, setToolPreDiameterIncreasedCallback)                     \
    X(toolPostDiameterIncreasedCallback, setToolPostDiameterIncreasedCallback)                   \
    X(toolPreEditedCallback, setToolPreEditedCallback)                                           \
    X(toolPostEditedCallback, setToolPostEditedCallback)
