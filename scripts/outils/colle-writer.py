# Pastes the clipboard into a new LibreOffice Writer document through UNO and prints what
# arrived: the pasted graphic, its size in 1/100 mm and its type.
import time, uno
from com.sun.star.beans import PropertyValue
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
for i in range(60):
    try:
        ctx = resolver.resolve("uno:socket,host=localhost,port=2002;urp;StarOffice.ComponentContext"); break
    except Exception:
        time.sleep(1)
smgr = ctx.ServiceManager
desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
doc = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
frame = doc.getCurrentController().getFrame()
disp = smgr.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
clip = smgr.createInstanceWithContext("com.sun.star.datatransfer.clipboard.SystemClipboard", ctx)
c = clip.getContents()
print("flavors:", [f.MimeType for f in c.getTransferDataFlavors()])
frame.getContainerWindow().setFocus()
disp.executeDispatch(frame, ".uno:Paste", "", 0, ())
time.sleep(2)
g = doc.getGraphicObjects()
print("graphics:", g.getCount())
for n in g.getElementNames():
    o = g.getByName(n)
    s = o.getPropertyValue("Size")
    gr = o.getPropertyValue("Graphic")
    print(n, "size (1/100 mm):", s.Width, s.Height, "mime:", gr.getPropertyValue("MimeType"))
dp = doc.getDrawPage()
print("shapes:", dp.getCount())
for i in range(dp.getCount()):
    sh = dp.getByIndex(i)
    print(sh.getShapeType(), sh.getSize().Width, sh.getSize().Height)
doc.close(True)
