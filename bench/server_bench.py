#!/usr/bin/env python3
"""Requests per second of the stand-in server on loopback, one keep-alive
connection: TSMMember "Get" and a 50-row page of "GetAllByGenericFilter".

Not run by CI. Start the server first (see server-bench.sh), then:
  server_bench.py --port 8211 --account bench --deployment deployment.ini
"""
import argparse, base64, configparser, hashlib, http.client, json, random, time


def md5(text):
    # One byte per character, "?" for anything outside ASCII, as the clients do.
    data = bytes(ord(c) if ord(c) < 128 else 63 for c in text)
    return hashlib.md5(data).hexdigest().upper()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=8211)
    p.add_argument("--account", default="bench")
    p.add_argument("--deployment", required=True)
    p.add_argument("--login", default="gestor@demo.vantor")
    p.add_argument("--password", default="demo")
    p.add_argument("--seconds", type=float, default=10)
    a = p.parse_args()
    ini = configparser.ConfigParser()
    ini.optionxform = str
    ini.read(a.deployment)
    prefix = ini["Deployment"]["TransportPasswordPrefix"]
    salt = ini["Deployment"]["PasswordSalt"]
    auth = "Basic " + base64.b64encode(f"{a.account}:{prefix}{a.account}".encode()).decode()
    conn = http.client.HTTPConnection("127.0.0.1", a.port)
    headers = {"Authorization": auth, "Accept": "application/JSON", "Content-Type": "text/plain;charset=UTF-8",
               "Connection": "Keep-Alive"}

    def call(verb, path, body=None):
        conn.request(verb, "/datasnap/rest/" + path, body=body, headers=headers)
        r = conn.getresponse()
        data = r.read()
        if r.status != 200:
            raise SystemExit(f"{path}: {r.status} {data[:200]!r}")
        return r, data

    digest = md5(md5(a.password) + salt)
    login = a.login.replace(".", "%2E")
    r, data = call("POST", f"TSMAuth/%22Authentication2%22/{login}/{digest}/True/True/",
                   json.dumps({"_parameters": [{"FModuleId": 16}, {"FModuleId": 16}]}))
    pragma = r.getheader("Pragma", "")
    headers["Pragma"] = pragma.split(",")[0]
    r, data = call("GET", "TSMMember/GetCountAllByGenericFilter/%20/0/0/False/")
    count = json.loads(data)["result"][0]

    def run(name, fn):
        n, start = 0, time.perf_counter()
        while time.perf_counter() - start < a.seconds:
            fn(n)
            n += 1
        rate = n / (time.perf_counter() - start)
        print(f"{name}: {n} requests, {rate:.0f} per second")

    rnd = random.Random(1)
    members = int(count)
    run("TSMMember Get", lambda n: conn.request("GET", f"/datasnap/rest/TSMMember/Get/{rnd.randint(20, members)}/True/",
                                                headers=headers) or conn.getresponse().read())
    body = "[]"  # the single body value: the sort list
    pages = max(1, members // 50)
    run("TSMMember GetAllByGenericFilter (50 rows)",
        lambda n: conn.request("POST", f"/datasnap/rest/TSMMember/%22GetAllByGenericFilter%22/%20/0/0/False/50/{n % pages}/",
                               body=body, headers=headers) or conn.getresponse().read())


if __name__ == "__main__":
    main()
