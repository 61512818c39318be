// Placed ahead of Qt's own headers for every library below the windows: any QtGui or
// QtWidgets header pulls this one in first and stops the build here.
#error "Only src/app may use QtGui or QtWidgets: pass a TextMeasure or a sink instead."
