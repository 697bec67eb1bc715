"""Reads the resources of a Windows executable (PE32 or PE32+): the resource directory's
three levels (type, name, language) down to the bytes of each resource."""
import struct

RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_MANIFEST = 3, 10, 14, 24


class PeFile:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        self.is_pe32_plus = magic == 0x20B
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directories = optional + (112 if self.is_pe32_plus else 96)
        self.resource_rva, self.resource_size = struct.unpack_from("<II", data, directories + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, vsize, rva, raw_size, raw_offset = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((rva, max(vsize, raw_size), raw_offset))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address 0x%x lies in no section" % rva)

    def _directory(self, at):
        """The entries of the resource directory at offset `at` of the resource section:
        (name or id, is_subdirectory, offset of the target)."""
        base = self.offset(self.resource_rva)
        named, numbered = struct.unpack_from("<HH", self.data, base + at + 12)
        entries = []
        for i in range(named + numbered):
            name_field, target = struct.unpack_from("<II", self.data, base + at + 16 + 8 * i)
            if name_field & 0x80000000:
                name_at = base + (name_field & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, name_at)[0]
                key = self.data[name_at + 2:name_at + 2 + 2 * length].decode("utf-16-le")
            else:
                key = name_field
            entries.append((key, bool(target & 0x80000000), target & 0x7FFFFFFF))
        return entries

    def resources(self):
        """{(type, name): bytes}, with the first language of each resource."""
        base = self.offset(self.resource_rva)
        found = {}
        for rtype, _, names_at in self._directory(0):
            for name, _, languages_at in self._directory(names_at):
                _, _, leaf = self._directory(languages_at)[0]
                rva, size = struct.unpack_from("<II", self.data, base + leaf)
                start = self.offset(rva)
                found[(rtype, name)] = self.data[start:start + size]
        return found


def group_icon_images(group, resources):
    """The images of an RT_GROUP_ICON resource: [(width, bits per pixel, image bytes)],
    a width of 256 being stored as 0."""
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    if kind != 1:
        raise ValueError("not an icon group")
    images = []
    for i in range(count):
        width, _, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        images.append((width or 256, bits, resources[(RT_ICON, icon_id)]))
    return images
